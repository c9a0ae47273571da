#pragma once

#include "Sandbox/Bank/BankAppBackend.h"
#include "Sandbox/Bank/BankSetup.h"
#include "Sandbox/Bank/Endpoint.h"
#include "Sandbox/Bank/Fault.h"
#include "Sandbox/Bank/Ledger.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kivo::sandbox {

/// A strict stand-in for the bank, serving HTTPS on loopback from its construction to its destruction.
/// Every operation may be called from any thread.
class Bank final : public BankAppBackend {
public:
    /// The port is the gateway's; 0 takes a free one. Throws `std::runtime_error` when it cannot listen.
    explicit Bank(int port = 0);
    ~Bank() override;

    // Reaching it

    /// "https://127.0.0.1:port", without a trailing slash.
    std::string url(Host host = Host::gateway) const;
    /// The PEM text of the bank's own certificate authority.
    std::string authorityPem() const;
    /// A Settings.json that points the SDK at this bank.
    std::string settingsJson() const;
    void writeSettings(const std::filesystem::path& file) const;

    // Setting the scene

    Order registerOrder(std::int64_t amount = 150'000);
    BankSetup setup() const;
    Merchant merchant() const;
    /// The change holds from the next request on. It runs under the bank's lock and must not call the bank.
    void configure(const std::function<void(BankSetup&)>& change);
    void setToggle(const std::string& name, bool value);

    /// The id of a session that is already signed in, for a test that starts in the middle of a payment.
    std::string signedInSession(const Order& order);
    /// A saved sign-in, as if the customer had paid before.
    RefreshCookies issueRefreshCookies();
    void revokeRefreshCookies();
    /// Whether the cookies are a pair that the bank issued and still honours.
    bool honours(const RefreshCookies& cookies) const;

    // The customer's side

    /// The last code sent to the customer by the gateway, the ID service or the issuer; empty before the
    /// first.
    std::string currentCode() const;
    std::optional<Order> orderOfLink(const std::string& link) override;
    std::optional<std::string> approveSignIn(const std::string& link) override;
    std::optional<std::string> declineSignIn(const std::string& link) override;
    bool payInvoice(const std::string& link) override;
    std::string issueAppToken() override;

    // Misbehaving

    /// Faults queue up: a request takes the first that is meant for it and is not used up.
    void inject(Endpoint endpoint, Fault fault);
    /// For every endpoint of a host. `Host::gateway` covers the test gateway too.
    void inject(Host host, Fault fault);
    void clearFaults();
    /// Makes every host, and every server started later, wait two round trips of this before it takes a new
    /// TLS connection, as TCP and TLS would over a real network. None at first, so that tests stay fast.
    void setRoundTrip(std::chrono::milliseconds roundTrip);
    /// Closes the host's open connections, as a server does with those that have been idle for long.
    void closeConnections(Host host);
    int heldRequests() const;
    /// Lets the requests go on that hang at this moment.
    void release();
    /// Starts one more server for the paths of all hosts and gives its URL. It counts as `Host::flawed`.
    std::string startFlawedServer(TlsFlaw flaw);

    // The ledger

    /// The amounts really taken for the order: the whole, the first instalment, or the order less the points.
    std::vector<std::int64_t> charges(const Order& order) const;
    std::vector<Charge> charges() const;
    /// True for a connected card as well, which has no charge.
    bool isPaid(const Order& order) const;
    std::vector<ReceivedRequest> requests() const;
    std::vector<ReceivedRequest> requests(Endpoint endpoint) const;
    std::vector<ReceivedRequest> requests(Host host) const;
    /// The endpoints that either gateway was asked for, in order.
    std::vector<Endpoint> gatewaySteps() const;
    /// Why requests were refused that a correct client never sends. A declined payment, a wrong code or a
    /// second attempt at a paid order is refused without being a violation.
    std::vector<std::string> violations() const;
    /// Forgets requests and violations. Orders and charges stay.
    void clearRequests();
    int connections(Host host = Host::gateway) const;
    /// Of those, the ones whose TLS handshake has finished, so that the client holds them ready for a
    /// request.
    int securedConnections(Host host = Host::gateway) const;
    /// When a client first connected to the host: when the first byte of its first request arrived.
    std::optional<std::chrono::steady_clock::time_point> firstConnectedAt(Host host = Host::gateway) const;
    /// Bytes that arrived inside TLS, whether or not they made a whole request.
    std::size_t bytesReceived(Host host) const;
    /// The observer is called on one of the bank's threads, outside its lock.
    void observe(std::function<void(const Notice&)> observer);

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace kivo::sandbox
