#include "Tests/Payments/PaymentTest.h"

#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Core/KeychainStorage.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "Platform/Async/Scope.h"
#include "Platform/Time/Clock.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/Screens.h"

#include <QAccessible>
#include <QApplication>
#include <QProcess>

#include <algorithm>

using namespace std::chrono_literals;

void kivo::PrintTo(KivoState state, std::ostream* stream)
{
    *stream << stateName(state);
}

namespace kivo::test {

namespace {

/// A screen reader announces a control by its role; a generic one tells the listener nothing.
const std::set<QAccessible::Role> controlRoles = {
    QAccessible::Button,  QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
    QAccessible::Link,    QAccessible::ComboBox, QAccessible::Slider,      QAccessible::SpinBox,
    QAccessible::PageTab, QAccessible::ListItem, QAccessible::List,
};

/// The engine's own widget, which takes the keyboard for a web page. The page's fields and buttons are
/// announced from the engine's tree, as the customer finds them, so the widget itself needs only a name.
bool isWebPage(const QWidget* widget)
{
    const auto* owner = widget->parentWidget();
    return owner && owner->focusProxy() == widget && owner->inherits("QWebEngineView");
}

/// Each control that the Tab key can reach in the windows on the screen, which is unnamed or has no proper
/// role.
std::set<std::string> unannouncedControls()
{
    std::set<std::string> faults;
    for (auto* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (auto* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || (widget->focusPolicy() & Qt::TabFocus) == 0
                || widget->focusProxy())
                continue;
            const auto* accessible = QAccessible::queryAccessibleInterface(widget);
            const auto name = accessible->text(QAccessible::Name).simplified();
            if (name.isEmpty() || (!controlRoles.contains(accessible->role()) && !isWebPage(widget))) {
                faults.insert(QString("%1 “%2” of role %3")
                                  .arg(widget->metaObject()->className(), name)
                                  .arg(accessible->role())
                                  .toStdString());
            }
        }
    }
    return faults;
}

} // namespace

UnsetSdk::~UnsetSdk()
{
    // The flows of the last payment end before the services that they use.
    Scope::begin()->leave();
    drainEvents();
    EXPECT_TRUE(KWPayService::forget()) << "A payment is still open";
}

PaymentTest::PaymentTest()
    : World(HostApp::returnUrl.toString())
{
    Clock::instance().setAnimationScale(0);
    // The customer looks at each screen before acting on it, so every screen that a test reaches is checked
    // at rest.
    customer.setNarrator([this](const QString& sentence) { lookAtScreen(sentence); });
}

void PaymentTest::lookAtScreen(const QString& sentence)
{
    for (const auto& fault : unannouncedControls())
        m_unannouncedControls.insert(fault + ", before the customer " + sentence.toStdString());
}

PaymentTest::~PaymentTest()
{
    if (!allowsViolations)
        EXPECT_THAT(bank.violations(), IsEmpty());
    EXPECT_THAT(m_unannouncedControls, IsEmpty()) << "Controls that a screen reader cannot announce";
}

std::unique_ptr<QProcess> PaymentTest::launchAgain(const QStringList& action, const QStringList& wrapper)
{
    const auto next = bank.registerOrder();
    QStringList arguments;
    for (const auto& text :
         {bank.settingsJson(), bank.merchant().apiKey, next.invoiceId, next.number, bank.merchant().login})
        arguments.append(QString::fromStdString(text));

    auto host = std::make_unique<QProcess>();
    const auto program = QCoreApplication::applicationDirPath() + "/NextLaunch";
    if (wrapper.isEmpty())
        host->start(program, arguments + action);
    else
        host->start(wrapper.front(), wrapper.sliced(1) + QStringList{program} + arguments + action);
    return host;
}

bool PaymentTest::launchAgainUntil(Endpoint endpoint)
{
    const auto received = bank.requests(endpoint).size();
    const auto host = launchAgain();
    const bool wasReceived = waitUntil([&] { return bank.requests(endpoint).size() > received; });
    host->kill();
    host->waitForFinished();
    return wasReceived;
}

bool PaymentTest::savedSignInWasSent() const
{
    return std::ranges::any_of(bank.requests(), [](const auto& request) {
        return !request.cookie(idKeyCookie).empty() || !request.cookie(refreshDataCookie).empty();
    });
}

bool PaymentTest::keyringHoldsSignIn()
{
    const DefaultKeychainStorage storage;
    return storage.exists(KeychainKey::cookieId) || storage.exists(KeychainKey::cookieData);
}

void PaymentTest::waitForIdentifier()
{
    ASSERT_TRUE(waitUntil([] {
        auto* service = KWPayService::instance();
        return !service || service->locator().resolve<LocalSessionIdentifierService>()->isUserIdKnown();
    }));
    // A pay call that waited for it goes on.
    drainEvents();
}

void PaymentTest::abandonPayment()
{
    shop.window()->close();
    shop.outcomes();
    shop.window()->show();
    order = bank.registerOrder();
}

void PaymentTest::makeApplicationAnew(Ending ending, Window window)
{
    if (ending == Ending::leavesItsLoop)
        HostApp::leaveEventLoop();
    if (window == Window::deletedFirst)
        delete shop.window();
    else
        shop.abandonWindow();
    HostApp::makeApplicationAnew();
}

void PaymentTest::waitForHeldRequest()
{
    customer.waitUntil("a request to reach the bank", [this] { return bank.heldRequests() > 0; });
}

void PaymentTest::takeScreenshots(const QString& name)
{
    drainEvents();
    saveScreenshots(shop.window(), name);
    if (qEnvironmentVariableIsEmpty("KIVO_SCREENSHOTS"))
        return;

    // The column of a phone and a window much wider than that; the sheet follows each, and then comes back.
    auto* window = shop.window();
    const auto size = window->size();
    for (const auto& [width, suffix] : {std::pair(340, ".narrow"), std::pair(1000, ".wide")}) {
        window->resize(width, size.height());
        drainEvents();
        // A web page is laid out anew in the engine's own process, of which no signal tells the end.
        (void)waitUntil([] { return false; }, 300ms);
        saveScreenshots(window, name + suffix);
    }
    window->resize(size);
    drainEvents();
}

} // namespace kivo::test
