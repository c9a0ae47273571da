/*
 * Supplies the tables and checks from which a fault test is put together: which injection can
 * strike which host, the sandbox fault it turns into, and whether money may have moved under it.
 * It also looks up the story to play, adding one of its own to the demo's. To look for leaks,
 * secretsOf gathers values from the recorded traffic, and contains then searches a text for one of
 * them, such as a file from filesInHome. The functions keep no state between calls apart from
 * constant tables and the one extra scenario.
 */
#include "Tests/Payments/FaultCampaign.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace kivo::test::campaign {

namespace {

using sandbox::Endpoint;
using sandbox::Fault;

/// A payment account pays through the payment order, which the bank reaches only after a fraud review.
sandbox::Scenario paymentAccountAfterReview()
{
    return {
        .name = u"payment-account-review"_s,
        .summary = u"A payment account pays after the customer has confirmed a fraud review."_s,
        .prepare =
            [](sandbox::World& world) {
                world.bank.configure(
                    [](sandbox::BankSetup& setup) { setup.behaviour.atPayment = sandbox::Verdict::hint; });
                world.shop.method = KivoMethod::withPhoneNumber(KPaymentTool::paymentAccount);
            },
        .play =
            [](sandbox::World& world) {
                world.shop.pay(world.order);
                world.customer.type(u"Номер телефона"_s, u"9001234567"_s);
                world.customer.click(u"Продолжить"_s);
                sandbox::confirmOnSignInPage(world);
                world.customer.click(u"Оплатить"_s);
                // This answer confirms the review that the hint verdict set in prepare brings
                // about, so it can only follow the click that pays.
                world.customer.click(u"Да, это я"_s);
                world.customer.click(u"Закрыть"_s);
            },
    };
}

// Reads only the top level of a JSON object and takes only string values; a code sent as a number
// or nested deeper is not collected.
void collect(std::vector<std::string>& secrets, const std::string& body, Sessions sessions)
{
    static const char* const keys[] = {"sessionId", "paymentToken", "authCode", "apiKey",
                                       "token",     "refreshData",  "otp",      "code"};
    // With exceptions turned off, a body that is not JSON parses to a discarded value, which
    // is_object() rejects, so form posts and empty bodies pass through here harmlessly.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object())
        return;
    for (const auto* key : keys) {
        if (sessions == Sessions::arePublic && key == std::string_view("sessionId"))
            continue;
        if (const auto value = json.find(key); value != json.end() && value->is_string())
            secrets.push_back(value->get<std::string>());
    }
}

} // namespace

// Relies on the order of the enum: request injections come first and gatewayError is the last of
// them. A new one has to be declared before gatewayError, or it counts as a customer action.
bool strikesRequest(Injection injection)
{
    return injection <= Injection::gatewayError;
}

// A hang can strike the issuer, for example, but a gatewayError cannot, and a doubleClick strikes
// no host at all.
bool canStrike(Injection injection, sandbox::Host host)
{
    return strikesRequest(injection)
           && (injection != Injection::gatewayError || host == sandbox::Host::gateway);
}

// Meaningful only where strikesRequest() holds, since the default branch gives customer actions a
// gateway error too.
Fault faultOf(Injection injection)
{
    switch (injection) {
    case Injection::dropBeforeWork:
        return Fault::drop(Fault::beforeWork);
    case Injection::dropAfterWork:
        return Fault::drop(Fault::afterWork);
    // The answer is held after the bank has done its work, which is why mayHaveMovedMoney() counts
    // a hang.
    case Injection::hang:
        return Fault::hang(Fault::afterWork);
    case Injection::badGateway:
        return Fault::badGateway();
    case Injection::cutShort:
        return Fault::cutShort();
    default:
        return Fault::gatewayError(1);
    }
}

const char* nameOf(Injection injection)
{
    // Indexed by the enumerator's value, so the names must stay in the order of Injection;
    // doubleClick, for instance, is 6.
    static const char* const names[] = {
        "dropBeforeWork", "dropAfterWork", "hang",  "badGateway",          "cutShort",
        "gatewayError",   "doubleClick",   "swipe", "hostWindowDestroyed", "secondPayCall"};
    return names[static_cast<int>(injection)];
}

const char* nameOf(sandbox::Host host)
{
    switch (host) {
    case sandbox::Host::gateway:
        return "gateway";
    case sandbox::Host::idService:
        return "idService";
    case sandbox::Host::addressLookup:
        return "addressLookup";
    case sandbox::Host::pictures:
        return "pictures";
    case sandbox::Host::issuer:
        return "issuer";
    case sandbox::Host::testGateway:
        return "testGateway";
    case sandbox::Host::documents:
        return "documents";
    default:
        return "other";
    }
}

// The name must belong to a known scenario, because the result of the search is dereferenced
// unchecked. The extra story is static so that the returned reference stays valid.
const sandbox::Scenario& scenarioNamed(const QString& name)
{
    static const auto extra = paymentAccountAfterReview();
    if (name == extra.name)
        return extra;
    return *std::ranges::find(sandbox::allScenarios(), name, &sandbox::Scenario::name);
}

const QString waysOn[4] = {u"Попробовать ещё раз"_s, u"Оплатить другой картой"_s, u"Оплатить полностью"_s,
                           u"Отправить повторно"_s};
// Bound by position, so reordering waysOn changes what this refers to.
const QString& payInFull = waysOn[2];

// A dropAfterWork at payOnline gives true, a dropBeforeWork there false. The issuer's form counts
// here although isPaying() leaves it out.
bool mayHaveMovedMoney(Injection injection, Endpoint struck)
{
    const bool isAfterWork = injection == Injection::dropAfterWork || injection == Injection::hang
                             || injection == Injection::cutShort;
    return isAfterWork && (isPaying(struck) || struck == Endpoint::issuerForm);
}

bool isPaying(Endpoint endpoint)
{
    switch (endpoint) {
    case Endpoint::payOnline:
    case Endpoint::paymentOrder:
    case Endpoint::payBinding:
    case Endpoint::legacyPayBinding:
        return true;
    default:
        return false;
    }
}

std::vector<std::string> secretsOf(const std::vector<sandbox::ReceivedRequest>& requests, Sessions sessions)
{
    std::vector<std::string> secrets;
    for (const auto& request : requests) {
        for (const auto* cookie : {"X-Sdk-Id-Key", "X-Sdk-Refresh-Data"})
            secrets.push_back(request.cookie(cookie));
        secrets.push_back(request.parameter("token"));
        collect(secrets, request.body, sessions);
        if (request.answer)
            collect(secrets, request.answer->body, sessions);
    }
    // Short values, such as an empty one or a flag, say nothing.
    std::erase_if(secrets, [](const std::string& secret) { return secret.size() < 5; });
    // unique() removes only neighbouring duplicates, so the sort has to come first.
    std::ranges::sort(secrets);
    secrets.erase(std::ranges::unique(secrets).begin(), secrets.end());
    return secrets;
}

bool contains(const std::string& text, const std::string& secret)
{
    const bool isNumber = std::ranges::all_of(secret, [](unsigned char c) { return std::isdigit(c); });
    // Moving on by one character lets a later match count after an embedded one: for 12345 in
    // "a12345 12345", the match at 1 follows a letter and fails, while the one at 7 follows a
    // space, ends the text and succeeds.
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 1)) {
        if (!isNumber)
            return true;
        // Random hexadecimal identifiers, such as an order's, hold runs of digits that a code can match by
        // chance, so a code counts only as a word of its own.
        const auto end = at + secret.size();
        // The casts matter because isalnum() is undefined for negative values, which bytes of
        // non-ASCII text can have where char is signed.
        const bool alone = (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1])))
                           && (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])));
        if (alone)
            return true;
    }
    return false;
}

std::vector<std::pair<QString, std::string>> filesInHome()
{
    std::vector<std::pair<QString, std::string>> files;
    for (QDirIterator entries(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entries.hasNext();) {
        QFile file(entries.next());
        // Files of 16 MiB or more, and those that cannot be opened, are left out without notice,
        // so a missing entry does not mean a missing file.
        if (file.size() < 16 * 1024 * 1024 && file.open(QIODevice::ReadOnly))
            files.emplace_back(file.fileName(), file.readAll().toStdString());
    }
    return files;
}

// The choice depends only on the seed and the case name, so a run with the same settings picks the
// same cases in whatever order they come.
bool isSampled(const std::string& caseName)
{
    const auto sample = qEnvironmentVariableIntValue("KIVO_FAULT_SAMPLE");
    // An unset or non-numeric variable reads as 0 and so runs every case; this also keeps zero out
    // of the modulo below.
    if (sample <= 1)
        return true;
    const auto seed = qEnvironmentVariable("KIVO_FAULT_SEED").toUtf8();
    const auto digest =
        QCryptographicHash::hash(seed + QByteArray::fromStdString(caseName), QCryptographicHash::Sha256);
    // The first digest byte lies between 0 and 255. With a sample of 4, the 64 multiples of 4
    // among them pass, about one case in four.
    return static_cast<unsigned char>(digest[0]) % sample == 0;
}

} // namespace kivo::test::campaign
