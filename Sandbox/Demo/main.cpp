/*
 * Runs one scenario of the example shop from the command line, played by the scripted customer or
 * by a person. `main` reads the options and picks the scenario. `run` then builds the world,
 * prepares it, lets the payment happen, and compares the outcome with what the scenario expects.
 * Narration and the bank's notices are printed along the way, and the exit status carries the
 * result.
 */
#include "Sandbox/Customer/PageSight.h"
#include "Sandbox/Demo/Scenario.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>

#include <iostream>
#include <numeric>

using namespace kivo::sandbox;

namespace {

enum ExitStatus { asExpected = 0, unexpected = 1, badUsage = 2 };

void say(const QString& line)
{
    // Flushed at each line, so that the story can be followed as it happens even through a pipe.
    std::cout << line.toStdString() + '\n' << std::flush;
}

void listScenarios()
{
    // Names are padded to 20 characters so that the summaries line up: "card" gets 16 spaces.
    for (const auto& scenario : allScenarios())
        say(scenario.name.leftJustified(20) + scenario.summary);
}

void narrate(World& world, const QString& screenshotFolder)
{
    // The step counter lives in the lambda, hence `mutable`. It grows only when pictures are
    // saved, and is padded to two digits, so the first sentence gives "01.png" and the twelfth
    // "12.png".
    world.customer.setNarrator([&world, screenshotFolder, step = 0](const QString& sentence) mutable {
        say("The customer " + sentence + '.');
        if (!screenshotFolder.isEmpty())
            world.customer.screenshot().save(
                QString("%1/%2.png").arg(screenshotFolder).arg(++step, 2, 10, QChar('0')));
    });
}

/// Stands in for the text message that a real bank would send.
void showCode(World& world, const QString& code)
{
    // The box has no parent and deletes itself when it is closed, so nobody has to keep the
    // pointer.
    auto* message =
        new QMessageBox(QMessageBox::NoIcon, "СМС от банка", "Код подтверждения: " + code, QMessageBox::Ok);
    message->setAttribute(Qt::WA_DeleteOnClose);
    // The box must neither take the focus nor block the other windows, because the person has to
    // type the code there.
    message->setAttribute(Qt::WA_ShowWithoutActivating);
    message->setModal(false);
    message->move(world.shop.window()->frameGeometry().topRight());
    message->show();
}

void reportNotices(World& world, bool isScripted)
{
    world.bank.observe([&world, isScripted](const Notice& notice) {
        const auto text = QString::fromStdString(notice.text);
        // The amount is what stands before the first space: of "500 abc" only "500" is printed.
        if (notice.kind == Notice::Kind::charge)
            say("The bank charges " + text.section(' ', 0, 0) + " kopecks.");
        if (notice.kind == Notice::Kind::violation)
            say("The bank refuses a request: " + text);
        // Charges and refusals have been told by now. What follows is for a one-time code alone.
        if (notice.kind != Notice::Kind::oneTimeCode)
            return;
        say("The bank sends the code " + text + '.');
        // The scripted customer reads the code from the bank. For a person, the box is queued to
        // the application's thread, since widgets may be made only there, whatever thread the
        // notice comes on.
        if (!isScripted)
            QMetaObject::invokeMethod(
                qApp, [&world, text] { showCode(world, text); }, Qt::QueuedConnection);
    });
}

void letPersonPay(World& world)
{
    say("The shop is open. Pay the order, then close the shop's window.");
    world.shop.show(world.order);
    // Closing would otherwise only hide the window. Deleting it fires `destroyed`, which ends the
    // event loop below and lets `run` go on to the result.
    world.shop.window()->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(world.shop.window(), &QObject::destroyed, qApp, &QApplication::quit,
                     Qt::QueuedConnection);
    QApplication::exec();
}

// The order matters: the world must exist before `prepare` changes it, and notices are observed
// only after that, so what the bank does during preparation is not printed.
ExitStatus run(const Scenario& scenario, bool isScripted, const QString& screenshotFolder)
{
    prepareWebEngine();
    World world("exampleshop://kivo");
    say(scenario.summary);
    scenario.prepare(world);
    reportNotices(world, isScripted);

    if (isScripted) {
        narrate(world, screenshotFolder);
        scenario.play(world);
    } else {
        letPersonPay(world);
    }

    // Waits for an open payment to be answered, so the charges read next belong to a finished
    // payment.
    const auto outcomes = world.shop.outcomes();
    const auto charges = world.bank.charges(world.order);
    // The sum starts from a 64-bit zero, as `accumulate` adds in the type of its start value.
    // Charges of 100 and 250 would give "charges=2 amount=350".
    say(QString("state=%1 charges=%2 amount=%3")
            .arg(outcomes.empty() ? "none" : stateName(outcomes.back()))
            .arg(charges.size())
            .arg(std::accumulate(charges.begin(), charges.end(), std::int64_t(0))));
    // A scripted customer who got no answer at all has found a fault, which must not end the demo itself.
    const bool endedAsExpected =
        !outcomes.empty() && outcomes.back() == scenario.state && charges == scenario.charges;
    // A person may end the payment in any way, so only a scripted run can return `unexpected`
    // here.
    return !isScripted || endedAsExpected ? asExpected : unexpected;
}

} // namespace

// The try block spans the whole function, so a keyring or program that cannot be started ends as a
// printed message and status 1. The world is already destroyed when the handler runs.
int main(int argc, char** argv)
try {
    // This must come before the `QApplication`, which picks its platform when it is constructed.
    const bool hasDisplay =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "Pays an order in the example shop, against a bank that runs on this machine.");
    arguments.addHelpOption();
    arguments.addOptions({
        {"auto", "Let the scripted customer pay. This is the default without a display."},
        {"list", "List the scenarios."},
        {"scenario", "The scenario to play.", "name", "card"},
        {"screenshots", "Save a picture of each step of the scripted customer.", "folder"},
        {"dark", "Give the shop a dark theme."},
    });
    arguments.process(application);

    if (arguments.isSet("list")) {
        listScenarios();
        return asExpected;
    }

    // The iterator is compared with the end from a second call, so `allScenarios` has to return
    // the same container each time.
    const auto scenario = std::ranges::find(allScenarios(), arguments.value("scenario"), &Scenario::name);
    if (scenario == allScenarios().end()) {
        std::cerr << "There is no scenario \"" << arguments.value("scenario").toStdString()
                  << "\". --list names them.\n";
        return badUsage;
    }
    // A folder that already exists counts as success.
    if (arguments.isSet("screenshots") && !QDir().mkpath(arguments.value("screenshots"))) {
        std::cerr << "The folder for the screenshots cannot be made.\n";
        return badUsage;
    }
    if (arguments.isSet("dark"))
        QApplication::setPalette(QPalette(QColor(0x2B, 0x2D, 0x30)));

    return run(*scenario, arguments.isSet("auto") || !hasDisplay, arguments.value("screenshots"));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return unexpected;
}
