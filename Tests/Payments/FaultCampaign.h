#pragma once

#include "Sandbox/Bank/Bank.h"
#include "Sandbox/Demo/Scenario.h"

#include <QString>

#include <string>
#include <vector>

/// The pieces of the fault campaign that are not the test itself: what is injected, where, and what must
/// stay secret.
namespace kivo::test::campaign {

enum class Injection {
    // At a request to the gateway
    dropBeforeWork,
    dropAfterWork,
    hang,
    badGateway,
    cutShort,
    gatewayError,
    // At an action of the customer
    doubleClick,
    swipe,
    hostWindowDestroyed,
    secondPayCall,
};

/// Whether the injection strikes a request rather than a screen.
bool strikesRequest(Injection injection);
/// Only the gateway speaks in gateway errors; every other host is struck only by what a network does.
bool canStrike(Injection injection, sandbox::Host host);
sandbox::Fault faultOf(Injection injection);
const char* nameOf(Injection injection);
const char* nameOf(sandbox::Host host);

/// How many requests a clean run sends to one of the bank's hosts; for the picture host, how many pictures it
/// asks for, since a picture that two views ask for while its first download is on its way is asked twice.
struct Requests {
    sandbox::Host host;
    int count;
};

/// A story of the demo, or one that only the campaign tells, with the requests to each host and the customer
/// actions of its clean run. Each of them is a place to strike.
struct Row {
    QString scenario;
    std::vector<Requests> requests;
    int actions;
    /// The story of the next payment once the bank app named `nextOnceClicked` is the one remembered, for a
    /// story that cannot be told twice in a process.
    QString next = {};
    QString nextOnceClicked = {};
    /// Whether the story's own next payment sets the scene again.
    bool preparesAgain = true;
};

/// The stories of the demo, and a payment account after a fraud review.
const sandbox::Scenario& scenarioNamed(const QString& name);

/// A payment ends in at most one charge whatever strikes: these are the requests that may take money.
bool isPaying(sandbox::Endpoint endpoint);

/// Whether money may have moved under the fault: the bank did the work of a request that takes money, and
/// its answer was lost or held.
bool mayHaveMovedMoney(Injection injection, sandbox::Endpoint struck);

/// What the screens offer to go on with after a fault, short of choosing another bank app.
extern const QString waysOn[4];
/// The way on that gives up instalments.
extern const QString& payInFull;

/// Analytics may name the session; a log or a file may not.
enum class Sessions { areSecret, arePublic };

/// The values that the bank handed out or took in as keys, cookies, tokens, sessions or codes.
std::vector<std::string> secretsOf(const std::vector<sandbox::ReceivedRequest>& requests, Sessions sessions);

/// The secret, if `text` holds it. A code of digits counts only as a word of its own.
bool contains(const std::string& text, const std::string& secret);

/// Every file under the user's home, each read whole.
std::vector<std::pair<QString, std::string>> filesInHome();

/// Whether a sample runs this case: all of them, unless the environment asks for one in
/// KIVO_FAULT_SAMPLE, chosen by KIVO_FAULT_SEED.
bool isSampled(const std::string& caseName);

} // namespace kivo::test::campaign
