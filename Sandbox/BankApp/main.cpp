#include "Sandbox/Bank/RemoteBank.h"
#include "Sandbox/BankApp/BankAppWindow.h"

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
    arguments.addPositionalArgument("link", "A sign-in link or an invoice link.");
    arguments.process(application);
    if (!arguments.isSet("settings") || arguments.positionalArguments().size() != 1)
        arguments.showHelp(2);

    RemoteBank bank(arguments.value("settings").toStdString());
    BankAppWindow window(bank, QUrl(arguments.positionalArguments().first()), [](const auto& returnUrl) {
        if (returnUrl)
            QDesktopServices::openUrl(*returnUrl);
    });
    window.show();
    return QApplication::exec();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
