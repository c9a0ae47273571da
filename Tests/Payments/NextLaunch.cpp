#include "KivoSdk/Public/Kivo.h"
#include "KivoSdk/Resources/Settings.h"
#include "Tests/Support/HostApp.h"

#include <QApplication>
#include <QWidget>

/// The tests' shop, started anew: it begins to pay one order, and runs until it is ended.
/// Its arguments are the settings, the API key, the invoice, the order's number and the merchant's login.
int main(int argc, char** argv)
{
    using namespace kivo;

    const QApplication application(argc, argv);
    const auto arguments = QApplication::arguments();
    test::HostApp::install();
    Settings::install(Settings::parse(arguments.at(1).toUtf8()));

    QWidget window;
    window.show();
    Kivo::setup({});
    Kivo::pay(&window, KivoMethod::default_(),
              {arguments.at(2), arguments.at(3), arguments.at(4), arguments.at(5),
               test::HostApp::returnUrl.toString(), std::nullopt},
              [](auto&&...) { QApplication::quit(); });
    return QApplication::exec();
}
