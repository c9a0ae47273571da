#pragma once

#include "Sandbox/Demo/World.h"
#include "Tests/Support/Awaiting.h"

#include <QProcess>

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

namespace kivo {

void PrintTo(KivoState state, std::ostream* stream);

}

namespace kivo::test {

using sandbox::Endpoint;
using sandbox::Fault;
using sandbox::Host;
using testing::ElementsAre;
using testing::IsEmpty;

/// Once the test's world has gone, puts the SDK back as a process has it that has never set it up, so that
/// the next test in the process meets the SDK as its own bank's shop would.
struct UnsetSdk {
    UnsetSdk() = default;
    ~UnsetSdk();
    Q_DISABLE_COPY_MOVE(UnsetSdk)
};

/// The cookies with which the gateway knows a saved sign-in.
inline constexpr auto idKeyCookie = "X-Sdk-Id-Key";
inline constexpr auto refreshDataCookie = "X-Sdk-Refresh-Data";

/// How the application in which a test runs comes to its end: its event loop returns first, as a host's that
/// quits, or it is destroyed between two turns of it.
enum class Ending { leavesItsLoop, isDestroyedBetweenTurns };
/// What becomes of the shop's window as its application is destroyed.
enum class Window { deletedFirst, leftToTheProcess };

/// A whole payment: started through the facade, worked with real input, and checked in the bank's ledger.
/// Animations take no time. The test fails if the bank saw a request that a correct client never sends, or
/// if a screen had a control that the Tab key reaches and a screen reader cannot announce by name and role.
class PaymentTest : public testing::Test, private UnsetSdk, public sandbox::World {
protected:
    PaymentTest();
    ~PaymentTest() override;

    /// Whether any request that the bank holds brought a saved sign-in.
    bool savedSignInWasSent() const;

    /// Whether the keyring itself holds an item of the saved sign-in, whatever a read would make of it.
    static bool keyringHoldsSignIn();

    /// Waits until the SDK that was set up last knows the installation's identifier, which setup reads from
    /// the keyring off the GUI thread. A pay call that comes earlier begins once it is known.
    void waitForIdentifier();

    /// Waits until the bank holds a request back, for a fault of `Fault::hang`.
    void waitForHeldRequest();

    /// Leaves whatever is on the sheet by closing the shop's window, which opens again, and takes a new
    /// order.
    void abandonPayment();

    /// Ends the application in which the test runs as `ending` says, with the shop's window as `window` says,
    /// and makes the next one, in which the test goes on as a host that makes its application anew.
    void makeApplicationAnew(Ending ending, Window window);

    /// Starts the tests' shop anew, in a process of its own on the same keyring and bank, to pay a new order,
    /// and ends it once the bank has received `endpoint` from it. False if it never did.
    bool launchAgainUntil(Endpoint endpoint);
    /// Starts the tests' shop anew in the same way, to do what `action` says (see NextLaunch.cpp), and leaves
    /// it running. A `wrapper` command, such as `faketime`, starts it, when there is one.
    std::unique_ptr<QProcess> launchAgain(const QStringList& action = {}, const QStringList& wrapper = {});

    /// Saves the shop's window with whatever lies over it, light and dark, as it is and in a narrow and a
    /// wide window, if screenshots are asked for.
    void takeScreenshots(const QString& name);

    /// Notes each control on the screen that a screen reader cannot announce. A test with a narrator of its
    /// own calls this from it.
    void lookAtScreen(const QString& sentence);

    /// For a test that provokes such requests on purpose.
    bool allowsViolations = false;

private:
    std::set<std::string> m_unannouncedControls;
};

} // namespace kivo::test
