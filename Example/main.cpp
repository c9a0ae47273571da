/*
 * Runs in one of two roles. With a URL as its argument, the process hands it to the shop already
 * running and ends. Otherwise it sets up the library, listens for such URLs, shows the order and
 * starts a payment whenever the customer taps the button. The outcome goes both to the window and
 * to stdout.
 */
#include "ReturnUrlRelay.h"
#include "ShopWindow.h"

#include <KivoSdk/Kivo.h>

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

using kivo::Kivo;

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);

    // A real shop gets all of this from its server, which has registered the order with the bank.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "Pays one order. The API key is read from the variable SHOP_API_KEY.");
    arguments.addHelpOption();
    arguments.addOptions({
        {"merchant", "The shop's login at the bank.", "login"},
        {"invoice", "The bank's invoice id for the order.", "id"},
        {"order", "The shop's order number.", "number", "1"},
        {"amount", "The amount to show, in kopecks.", "amount", "150000"},
    });
    arguments.addPositionalArgument("url",
                                    "The answer of the bank's app, for the shop that is already running.");
    // Ends the process by itself after `--help` or an unknown option.
    arguments.process(application);

    // This branch comes before the setup and the window, as the second process only delivers; it
    // exits with 1 if the URL could not be passed on.
    if (!arguments.positionalArguments().isEmpty())
        return ReturnUrlRelay::send(QUrl(arguments.positionalArguments().first())) ? 0 : 1;

    Kivo::setup();

    ShopWindow window;
    ReturnUrlRelay::listen(&window, [&](const QUrl& url) {
        window.activateWindow();
        Kivo::getAuthURL(url);
    });

    // The pay action captures the request and the window by reference. Both are locals of `main`,
    // so they last until the event loop ends.
    const kivo::KPaymentRequest request(qEnvironmentVariable("SHOP_API_KEY"), arguments.value("invoice"),
                                        arguments.value("order"), arguments.value("merchant"),
                                        "exampleshop://kivo", std::nullopt);
    window.setOrder(request.orderNumber(), arguments.value("amount").toLongLong());
    window.setPayAction([&] {
        Kivo::pay(&window, kivo::KivoMethod::default_(), request,
                  [&](kivo::KivoState state, const QString&, const QString&, const QString& description) {
                      window.showOutcome(state, description);
                      std::cout << "state=" << stateName(state) << std::endl;
                  });
    });

    window.show();
    return QApplication::exec();
}
