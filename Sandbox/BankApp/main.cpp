/*
 * Does one of two jobs with the bank that a settings file describes: it leaves a token in the
 * keyring and ends, or it shows one link in a window until the customer has answered. A return URL
 * that comes out of the answer is opened through the desktop.
 */
#include "Sandbox/Bank/RemoteBank.h"
#include "Sandbox/BankApp/BankAppWindow.h"
#include "Sandbox/BankApp/SharedToken.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>

#include <iostream>

using namespace kivo::sandbox;

int main(int argc, char** argv)
try {
    const QApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "Stands in for the bank's app. Register it for the scheme \"norvbank\".");
    arguments.addHelpOption();
    arguments.addOption({"settings", "The Settings.json that kivo-sandbox wrote.", "file"});
    arguments.addOption(
        {"share-token",
         "Leaves a sign-in token in the keyring for shops with this AppIdentifierPrefix, and ends.",
         "prefix"});
    arguments.addPositionalArgument("link", "A sign-in link or an invoice link.");
    arguments.process(application);
    // The window needs exactly one link, and sharing a token takes none. `showHelp` ends the
    // process, so the code below can rely on the settings and on `first`.
    if (!arguments.isSet("settings")
        || arguments.positionalArguments().size() != (arguments.isSet("share-token") ? 0 : 1))
        arguments.showHelp(2);

    RemoteBank bank(arguments.value("settings").toStdString());
    if (arguments.isSet("share-token")) {
        shareAppToken(QByteArray::fromStdString(bank.issueAppToken()), arguments.value("share-token"));
        return 0;
    }
    BankAppWindow window(bank, QUrl(arguments.positionalArguments().first()), [](const auto& returnUrl) {
        if (returnUrl)
            QDesktopServices::openUrl(*returnUrl);
    });
    window.show();
    // By default Qt leaves this loop when the last window closes.
    return QApplication::exec();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
