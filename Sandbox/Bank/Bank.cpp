/*
 * Runs one HTTPS server for each of the bank's hosts over a single set of books, and lets a test
 * set up, disturb and inspect them. A request passes from its server into `serve`, which logs it,
 * sends it through the fault injector to the route's work on the books, and adds the answer to the
 * log. The public methods reach the same state through `withBooks` or by taking the mutex
 * themselves. The fault injector is called without that mutex, so a request that hangs there does
 * not block the rest of the bank.
 */
#include "Sandbox/Bank/Bank.h"

#include "Sandbox/Bank/Books/BankAppDesk.h"
#include "Sandbox/Bank/Books/Books.h"
#include "Sandbox/Bank/Books/SettingsDocument.h"
#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Certificates.h"
#include "Sandbox/Bank/Server/FaultInjector.h"
#include "Sandbox/Bank/Server/HttpsServer.h"

#include <fstream>
#include <map>
#include <mutex>

namespace kivo::sandbox {

struct Bank::Private {
    ~Private()
    {
        // The faults stop while the servers still exist, because a request held by the injector is
        // still inside `serve` and uses this object. No lock is taken here, since such a request
        // needs the mutex to finish.
        faults.stop();
        servers.clear();
    }

    /// The one way to the books: runs the work under the lock, then tells the observer what it led to.
    template<typename Work>
    auto withBooks(Work work)
    {
        // The mutex is not recursive, so the work must not call anything that locks it again. The
        // work must also return a value; changes without a result lock the mutex directly instead.
        std::unique_lock lock(mutex);
        auto result = work(books);
        // Emptied under the lock, so each notice goes out with one call only. If the work throws,
        // its notices stay for the next call.
        const auto notices = std::exchange(books.notices, {});
        // A copy, because `observe` may replace the observer once the lock is gone.
        const auto listener = notices.empty() ? nullptr : observer;
        lock.unlock();
        if (listener)
            std::ranges::for_each(notices, listener);
        return result;
    }

    std::string listen(Host host, const Identity& identity, HttpsServer::Protocols protocols, int port)
    {
        // Held to the end, so a request that arrives at once waits at the first lock in `serve`
        // until the URL and the server are recorded.
        const std::scoped_lock lock(mutex);
        auto server = std::make_unique<HttpsServer>(
            identity, protocols, port, [this, host](const Message& message) { return serve(host, message); });
        server->setRoundTrip(roundTrip);
        // A second server for the same host takes over the URL here, while the multimap below
        // keeps both running.
        books.urls[host] = server->url();
        return servers.emplace(host, std::move(server))->second->url();
    }

    Answer serve(Host host, const Message& message)
    {
        const auto* route = findRoute(host, message);
        // Shared, because `clearRequests` may empty the log while this request is still being
        // answered. It is logged before the work, so a request that hangs is already visible,
        // without its answer.
        const auto entry = std::make_shared<ReceivedRequest>(
            ReceivedRequest{message, host, route ? route->endpoint : Endpoint::unknown});
        entry->receivedAt = std::chrono::steady_clock::now();
        {
            const std::scoped_lock lock(mutex);
            requests.push_back(entry);
        }

        const auto form = formKey(host, message);
        std::optional<Answer> worked;
        // A repeated form gets the kept answer and passes by both the faults and the books, so its
        // work is not done twice.
        auto lost = takeLostAnswer(form);
        // Faults follow the route's host, while the log keeps the host of the server that was
        // asked. A path of the gateway requested from a flawed server is logged as `Host::flawed`
        // but meets the faults meant for the route's host.
        auto answer =
            lost ? std::move(*lost) : faults.apply(route ? route->host : host, entry->endpoint, [&] {
                // Stays empty when a fault answers without running the work, which is how the step
                // below knows whether anything was done.
                worked = withBooks([&](Books&) { return dispatch(books, route, host, message); });
                return *worked;
            });
        // Keeps what the work answered, not the dropped answer. Example: a form is worked and
        // dropped, its repeat gets the kept answer, and a third copy is worked anew, because
        // taking the answer removes it.
        if (worked && answer.delivery == Answer::Delivery::dropped && !form.empty()) {
            const std::scoped_lock lock(mutex);
            lostAnswers.insert_or_assign(form, *worked);
        }
        if (route && route->host == Host::gateway)
            addStickyValues(answer);

        // `requestsWhere` copies entries under this lock, so an answer must not be written without
        // it.
        const std::scoped_lock lock(mutex);
        entry->answer = answer;
        entry->answeredAt = std::chrono::steady_clock::now();
        return answer;
    }

    /// A browser sends a form again by itself when the connection that it reused closes before a byte of the
    /// answer. A web server takes the second as the first; so does this one, but only once it has done the
    /// work and lost the answer, so that a form that a page sends twice still shows.
    static std::string formKey(Host host, const Message& message)
    {
        // An empty key marks a request that is never kept or replayed.
        if (message.method != "POST" || (host != Host::idService && host != Host::issuer))
            return {};
        // The separators keep path and body apart: "/a" with the body "bc" and "/ab" with the body
        // "c" give different keys.
        return std::to_string(static_cast<int>(host)) + ' ' + message.path + '\n' + message.body;
    }

    std::optional<Answer> takeLostAnswer(const std::string& form)
    {
        const std::scoped_lock lock(mutex);
        const auto found = lostAnswers.find(form);
        if (found == lostAnswers.end())
            return std::nullopt;
        auto answer = std::move(found->second);
        lostAnswers.erase(found);
        return answer;
    }

    template<typename Predicate>
    std::vector<ReceivedRequest> requestsWhere(Predicate matches)
    {
        // The entries are copied, so the caller gets a snapshot that later answers do not change.
        const std::scoped_lock lock(mutex);
        std::vector<ReceivedRequest> found;
        for (const auto& request : requests) {
            if (matches(*request))
                found.push_back(*request);
        }
        return found;
    }

    template<typename Number>
    Number sum(Host host, Number (HttpsServer::*figure)() const)
    {
        // Several servers may share a host, as flawed ones do, and their figures add up. A host
        // without a server gives 0.
        const std::scoped_lock lock(mutex);
        Number total = 0;
        for (const auto& [serverHost, server] : servers)
            total += serverHost == host ? (*server.*figure)() : 0;
        return total;
    }

    // Constant after construction, and therefore read without the mutex.
    const CertificateAuthority authority;
    FaultInjector faults;

    // Guards the members below it.
    std::mutex mutex;
    Books books;
    std::vector<std::shared_ptr<ReceivedRequest>> requests;
    // Keyed by `formKey`. An entry stays until the same form arrives again; `clearRequests` leaves
    // it alone.
    std::map<std::string, Answer> lostAnswers;
    std::function<void(const Notice&)> observer;
    std::multimap<Host, std::unique_ptr<HttpsServer>> servers;
    std::chrono::milliseconds roundTrip{};
};

Bank::Bank(int port)
    : m_private(std::make_unique<Private>())
{
    // One flawless identity serves all the regular hosts. Only the gateway gets the requested
    // port; the others pass 0.
    const auto identity = m_private->authority.issue(TlsFlaw::none);
    // The gateway comes last, so that a client waiting on a known port finds the whole bank.
    for (const auto host : {Host::testGateway, Host::idService, Host::addressLookup, Host::pictures,
                            Host::issuer, Host::documents, Host::control, Host::gateway})
        m_private->listen(host, identity, HttpsServer::Protocols::current, host == Host::gateway ? port : 0);
}

// Defined here because the unique pointer can destroy `Private` only where that type is complete.
Bank::~Bank() = default;

std::string Bank::url(Host host) const
{
    // Throws `std::out_of_range` for a host that has no server yet, such as `Host::flawed` before
    // the first flawed server.
    return m_private->withBooks([&](Books& books) { return books.urls.at(host); });
}

std::string Bank::authorityPem() const
{
    return m_private->authority.pem();
}

std::string Bank::settingsJson() const
{
    // `authorityPem` takes no lock, so it may be called inside the work.
    return m_private->withBooks([&](Books& books) { return settingsDocument(books, authorityPem()); });
}

void Bank::writeSettings(const std::filesystem::path& file) const
{
    // Renamed into place, so that whoever waits for the file never reads half of it.
    auto draft = file;
    // "Settings.json" is drafted as "Settings.json.new" in the same folder, so the rename stays
    // within one file system.
    draft += ".new";
    // The flush brings a write error to light before the rename. The stream is a temporary and is
    // closed by then.
    if (!(std::ofstream(draft) << settingsJson() << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

Order Bank::registerOrder(std::int64_t amount)
{
    return m_private->withBooks([&](Books& books) { return books.registerOrder(amount); });
}

BankSetup Bank::setup() const
{
    return m_private->withBooks([](Books& books) { return books.setup; });
}

Merchant Bank::merchant() const
{
    return setup().merchant;
}

void Bank::configure(const std::function<void(BankSetup&)>& change)
{
    const std::scoped_lock lock(m_private->mutex);
    change(m_private->books.setup);
}

void Bank::setToggle(const std::string& name, bool value)
{
    configure([&](BankSetup& changed) { changed.configuration.toggles[name] = value; });
}

std::string Bank::signedInSession(const Order& order)
{
    return m_private->withBooks([&](Books& books) {
        // Throws `std::out_of_range` for an order that this bank did not register. The reference
        // points into the books, so only the id leaves the lock.
        auto& session = books.openSession(books.orders.at(order.invoiceId), Session::Kind::customer);
        session.isSignedIn = true;
        // An unset choice counts as true.
        session.needsCode = books.setup.behaviour.needsCode.value_or(true);
        session.expectsStickyValues = false;
        return session.id;
    });
}

RefreshCookies Bank::issueRefreshCookies()
{
    return m_private->withBooks([](Books& books) {
        const auto idKey = books.saveSignIn();
        return RefreshCookies{idKey, books.savedSignIns.at(idKey)};
    });
}

bool Bank::honours(const RefreshCookies& cookies) const
{
    return m_private->withBooks([&](Books& books) {
        const auto saved = books.savedSignIns.find(cookies.idKey);
        // Both halves must match: a known key with other refresh data is not honoured.
        return saved != books.savedSignIns.end() && saved->second == cookies.refreshData;
    });
}

void Bank::revokeRefreshCookies()
{
    const std::scoped_lock lock(m_private->mutex);
    m_private->books.savedSignIns.clear();
}

std::string Bank::currentCode() const
{
    return m_private->withBooks([](Books& books) { return books.currentCode; });
}

std::optional<Order> Bank::orderOfLink(const std::string& link)
{
    return m_private->withBooks([&](Books& books) { return BankAppDesk(books).orderOfLink(link); });
}

std::optional<std::string> Bank::approveSignIn(const std::string& link)
{
    return m_private->withBooks([&](Books& books) { return BankAppDesk(books).approveSignIn(link); });
}

std::optional<std::string> Bank::declineSignIn(const std::string& link)
{
    return m_private->withBooks([&](Books& books) { return BankAppDesk(books).declineSignIn(link); });
}

bool Bank::payInvoice(const std::string& link)
{
    return m_private->withBooks([&](Books& books) { return BankAppDesk(books).payInvoice(link); });
}

std::string Bank::issueAppToken()
{
    return m_private->withBooks([](Books& books) { return BankAppDesk(books).issueAppToken(); });
}

void Bank::inject(Endpoint endpoint, Fault fault)
{
    m_private->faults.add(endpoint, std::move(fault));
}

void Bank::inject(Host host, Fault fault)
{
    m_private->faults.add(host, std::move(fault));
}

void Bank::clearFaults()
{
    m_private->faults.clear();
}

int Bank::heldRequests() const
{
    return m_private->faults.heldRequests();
}

void Bank::setRoundTrip(std::chrono::milliseconds roundTrip)
{
    const std::scoped_lock lock(m_private->mutex);
    m_private->roundTrip = roundTrip;
    // Done under the same lock as the stored value, which `listen` gives to new servers, so a
    // server started meanwhile cannot miss it.
    for (const auto& [host, server] : m_private->servers)
        server->setRoundTrip(roundTrip);
}

void Bank::closeConnections(Host host)
{
    const std::scoped_lock lock(m_private->mutex);
    for (const auto& [serverHost, server] : m_private->servers) {
        if (serverHost == host)
            server->closeConnections();
    }
}

void Bank::release()
{
    m_private->faults.release();
}

std::string Bank::startFlawedServer(TlsFlaw flaw)
{
    using enum HttpsServer::Protocols;
    // The flaw always shapes the identity; `tls11Only` also changes the protocols that the server
    // offers. Earlier flawed servers keep running.
    return m_private->listen(Host::flawed, m_private->authority.issue(flaw),
                             flaw == TlsFlaw::tls11Only ? tls11Only : current, 0);
}

std::vector<std::int64_t> Bank::charges(const Order& order) const
{
    return m_private->withBooks([&](Books& books) { return books.chargesOf(order.invoiceId); });
}

std::vector<Charge> Bank::charges() const
{
    return m_private->withBooks([](Books& books) { return books.charges; });
}

bool Bank::isPaid(const Order& order) const
{
    return m_private->withBooks([&](Books& books) { return books.paidInvoices.contains(order.invoiceId); });
}

std::vector<ReceivedRequest> Bank::requests() const
{
    return m_private->requestsWhere([](const auto&) { return true; });
}

std::vector<ReceivedRequest> Bank::requests(Endpoint endpoint) const
{
    return m_private->requestsWhere([&](const auto& request) { return request.endpoint == endpoint; });
}

std::vector<ReceivedRequest> Bank::requests(Host host) const
{
    return m_private->requestsWhere([&](const auto& request) { return request.host == host; });
}

std::vector<Endpoint> Bank::gatewaySteps() const
{
    std::vector<Endpoint> steps;
    for (const auto& request : requests()) {
        // Goes by the server that was asked, so gateway paths requested from a flawed server do
        // not count.
        if (request.host == Host::gateway || request.host == Host::testGateway)
            steps.push_back(request.endpoint);
    }
    return steps;
}

std::vector<std::string> Bank::violations() const
{
    return m_private->withBooks([](Books& books) { return books.violations; });
}

void Bank::clearRequests()
{
    // A request still in progress finishes its own entry, but no longer appears in the log.
    const std::scoped_lock lock(m_private->mutex);
    m_private->requests.clear();
    m_private->books.violations.clear();
}

int Bank::connections(Host host) const
{
    return m_private->sum(host, &HttpsServer::connections);
}

int Bank::securedConnections(Host host) const
{
    return m_private->sum(host, &HttpsServer::securedConnections);
}

std::optional<std::chrono::steady_clock::time_point> Bank::firstConnectedAt(Host host) const
{
    const std::scoped_lock lock(m_private->mutex);
    std::optional<std::chrono::steady_clock::time_point> first;
    for (const auto& [serverHost, server] : m_private->servers) {
        const auto connectedAt = serverHost == host ? server->firstConnectedAt() : std::nullopt;
        // The earliest time wins and servers without a connection are skipped: none, 5 and 3 give
        // 3.
        if (connectedAt && (!first || *connectedAt < *first))
            first = connectedAt;
    }
    return first;
}

std::size_t Bank::bytesReceived(Host host) const
{
    return m_private->sum(host, &HttpsServer::bytesReceived);
}

void Bank::observe(std::function<void(const Notice&)> observer)
{
    // An empty function ends the observing. The former observer may still be called shortly after
    // this returns, from a copy that `withBooks` had already taken.
    const std::scoped_lock lock(m_private->mutex);
    m_private->observer = std::move(observer);
}

} // namespace kivo::sandbox
