/*
 * Tests how VDNetworking sends, retries and decodes requests, and how VDDefaultAPIClient maps
 * failures and writes a request as a curl command. The first tests replace the client with one
 * that answers from a list of statuses and notes the credentials it was sent, so a retry can be
 * read from that note. The later ones use the real client, against a local sandbox server and
 * through a shell.
 */
#include "Sandbox/Bank/Bank.h"
#include "Tests/Support/Awaiting.h"
#include "VardoCore/VDError.h"
#include "VardoCore/VDNetworking.h"

#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {
namespace {

struct ScriptedClient final : VDAPIClient {
    Task<HttpResponse> send(VDAPIRequest request) override
    {
        // Noted before the status is looked up, so that failed attempts count as well.
        credentials << request.headers[u"Authorization"_s];
        // The nth request gets the nth status. One request too many makes at() throw, which fails
        // the test instead of passing unseen.
        const int status = statuses.at(credentials.size() - 1);
        if (status != 200)
            throw VDError(status);
        // The body is an array whatever was asked for, and its ids are out of order so that a
        // sorted result would show.
        co_return HttpResponse{.statusCode = status, .body = R"([{"id": 2}, {"id": 1}])"};
    }

    std::vector<int> statuses;
    QStringList credentials;
};

struct Handler final : VDAuthorizationHandler {
    QString header() const override { return QString::number(token); }

    Task<> refreshToken() override
    {
        if (isBroken)
            throw VDError(503);
        // Changes the header from "1" to "2", which tells a request sent after the refresh from
        // the first one.
        ++token;
        co_return;
    }

    int token = 1;
    bool isBroken = false;
};

struct Item {
    qint64 id;

    static constexpr auto fields = json::fields(json::field("id", &Item::id));
};

/// 200, or the code of the error.
int outcome(Task<HttpResponse> sending)
{
    try {
        return await(std::move(sending)).statusCode;
    } catch (const VDError& error) {
        return error.code;
    }
}

// Names under .invalid never resolve, so a request that bypassed the scripted client would reach
// no server.
const QUrl base(u"https://collector.invalid/v1/"_s);

TEST(VardoNetworking, A401GetsOneRefresh)
{
    // With {401, 401} the first answer leads to a refresh and a second request, and the second 401
    // is final: credentials "1,2", outcome 401. A 500 or a missing handler leads to no second
    // request. When the refresh itself fails, its 503 replaces the 401 and nothing is sent again.
    const struct {
        std::vector<int> statuses;
        std::shared_ptr<Handler> handler;
        int outcome;
        QString credentials;
    } cases[] = {
        {{401, 200}, std::make_shared<Handler>(), 200, u"1,2"_s},
        {{401, 401}, std::make_shared<Handler>(), 401, u"1,2"_s},
        {{500}, std::make_shared<Handler>(), 500, u"1"_s},
        {{401}, nullptr, 401, {}},
        {{401},
         [] {
             auto broken = std::make_shared<Handler>();
             broken->isBroken = true;
             return broken;
         }(),
         503,
         u"1"_s},
    };
    for (const auto& row : cases) {
        const auto client = std::make_shared<ScriptedClient>();
        client->statuses = row.statuses;
        // The temporary VDNetworking lives until the whole expression ends, and outcome() has
        // waited for the task by then.
        EXPECT_EQ(outcome(VDNetworking(client, row.handler).send({base, HTTPMethod::get})), row.outcome);
        EXPECT_EQ(client->credentials.join(u','), row.credentials);
    }
}

TEST(VardoNetworking, EachKindOfRequestHasItsResult)
{
    const auto client = std::make_shared<ScriptedClient>();
    client->statuses = {200, 200, 200};
    const VDNetworking networking(client);

    EXPECT_THAT(await(networking.load(VDObjectArrayAPIRequest<Item>(base, HTTPMethod::get))),
                ElementsAre(Field(&Item::id, 2), Field(&Item::id, 1)));
    // The request succeeds with 200; it is the array in place of a single object that fails to
    // decode.
    EXPECT_THROW(await(networking.load(VDObjectAPIRequest<Item>(base, HTTPMethod::get))),
                 json::DecodingError);

    QFile download(await(networking.load(VDDownloadAPIRequest(base, HTTPMethod::get))));
    ASSERT_TRUE(download.open(QIODevice::ReadOnly));
    EXPECT_TRUE(download.readAll().startsWith("[{"));
}

TEST(VardoNetworking, StatusesOfARealServerBecomeCodes)
{
    const sandbox::Bank server;
    const auto trust = QByteArrayList{QByteArray::fromStdString(server.authorityPem())};
    const VDNetworking networking(std::make_shared<VDDefaultAPIClient>(std::make_shared<HttpClient>(trust)));
    VDJSONAPIRequest request(QUrl(QString::fromStdString(server.url(sandbox::Host::addressLookup))),
                             HTTPMethod::get);

    EXPECT_TRUE(await(networking.load(request)).is_string());
    request.path = u"/nowhere"_s;
    EXPECT_EQ(outcome(networking.send(request)), 404);
    // This client is not given the server's authority, so the connection fails and there is no
    // status to report, only noAnswer.
    EXPECT_EQ(outcome(VDDefaultAPIClient(std::make_shared<HttpClient>()).send(request)), VDError::noAnswer);
}

TEST(VardoNetworking, TheCurlLineIsSafeToPaste)
{
    // The values hold characters that a URL, the shell or curl would act on: & and = in a
    // parameter, quotes and $(...) in a header, and data with a leading @ and a quote that could
    // end the argument early.
    VDSimpleAPIRequest request(base, HTTPMethod::put);
    request.path = u"new report"_s;
    request.parameters = {{u"a"_s, u"1&b=2"_s}, {u"c"_s, u"3"_s}};
    request.headers[u"authorization"_s] = u"Bearer secret"_s;
    request.headers[u"Note"_s] = u"it's \"$(echo run)\""_s;
    request.data = "@/etc/passwd'; echo run";

    QProcess shell;
    // A shell function takes the place of curl and prints a bar after each argument, so the output
    // shows how the shell split the line.
    shell.start(u"sh"_s, {u"-c"_s, uR"(curl() { printf '%s|' "$@"; }; )"_s
                                       + VDDefaultAPIClient::curlFromRequest(request)});
    ASSERT_TRUE(shell.waitForFinished());
    // The parameter "1&b=2" has to arrive as 1%26b%3D2, and the authorization value masked even
    // though the header's name is in lower case.
    EXPECT_EQ(shell.readAllStandardOutput().toStdString(),
              "-X|PUT|--dump-header|-|-H|authorization: ####|-H|Content-type: application/json|"
              "-H|Note: it's \"$(echo run)\"|--data-raw|@/etc/passwd'; echo run|"
              "https://collector.invalid/v1/new%20report?a=1%26b%3D2&c=3|");
}

} // namespace
} // namespace kivo::test
