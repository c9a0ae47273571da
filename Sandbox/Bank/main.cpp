/*
 * Runs the bank as a console program. The arguments are read in full before anything starts; then
 * the bank is made, its addresses, credentials and orders are printed as "name: value" lines, and
 * the main thread sleeps until a stop signal comes. The status is 0 after a normal end, 2 for bad
 * arguments and 1 for an exception.
 */
#include "Sandbox/Bank/Bank.h"

#include <charconv>
#include <csignal>
#include <iostream>
#include <string_view>

using namespace kivo::sandbox;

namespace {

constexpr auto usage = R"(Usage: kivo-sandbox [--port PORT] [--write-settings FILE] [--order AMOUNT]...

Runs a stand-in bank on this machine until it is interrupted.

  --port PORT            the gateway's port; a free one by default
  --write-settings FILE  write a Settings.json that points the SDK at this bank
  --order AMOUNT         register an order, in minor units; 0 connects a card
)";

struct Options {
    int port = 0;
    std::string settingsFile;
    std::vector<std::int64_t> amounts;
};

template<typename Number>
bool readNumber(std::string_view text, Number& number)
{
    // The whole text has to be one number: "80x", an empty text and a value too large for the type
    // are refused, as is "-1".
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && number >= 0;
}

std::optional<Options> readOptions(const std::vector<std::string_view>& arguments)
{
    // Each option takes a value, so an odd count means that one is missing.
    if (arguments.size() % 2 != 0)
        return std::nullopt;

    Options options;
    // A repeated "--order" adds another amount, while a repeat of the other options replaces the
    // earlier value.
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const auto name = arguments[index];
        const auto value = arguments[index + 1];
        if (name == "--write-settings") {
            options.settingsFile = value;
        } else if (name == "--port") {
            if (!readNumber(value, options.port) || options.port > 65535)
                return std::nullopt;
        } else if (name != "--order" || !readNumber(value, options.amounts.emplace_back())) {
            return std::nullopt;
        }
    }
    return options;
}

void print(const std::string& name, const std::string& value)
{
    // Flushed at once, so that a program reading this through a pipe does not wait for a full
    // buffer.
    std::cout << name + ": " + value + '\n' << std::flush;
}

void printNotice(const Notice& notice)
{
    switch (notice.kind) {
    case Notice::Kind::oneTimeCode:
        return print("code", notice.text);
    case Notice::Kind::charge:
        return print("charge", notice.text);
    case Notice::Kind::violation:
        return print("refused", notice.text);
    }
}

void run(const Options& options)
{
    // Blocked before the bank starts its threads, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. Unblocked, either signal would by default end the process
    // without running the bank's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Bank bank(options.port);
    // Set before the orders are registered, so that the observer is in place for whatever they
    // cause.
    bank.observe(printNotice);
    print("gateway", bank.url());
    print("control", bank.url(Host::control));
    print("merchant login", bank.merchant().login);
    print("API key", bank.merchant().apiKey);
    print("customer phone", bank.setup().customer.phone);
    // `front` needs a setup with at least one bound card.
    print("bound card", bank.setup().customer.boundCards.front().id);
    for (const auto amount : options.amounts) {
        const auto order = bank.registerOrder(amount);
        print("order", order.invoiceId + " number " + order.number + " amount " + std::to_string(amount));
    }
    if (!options.settingsFile.empty()) {
        bank.writeSettings(options.settingsFile);
        print("settings", options.settingsFile);
    }

    int received = 0;
    // Which signal came makes no difference: both lead to the end of the scope, where the bank is
    // destroyed.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Recognised only as the sole argument. Elsewhere it is read like any other name or value.
    if (arguments.size() == 1 && arguments.front() == "--help") {
        std::cout << usage;
        return 0;
    }
    const auto options = readOptions(arguments);
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    try {
        run(*options);
    } catch (const std::exception& error) {
        std::cerr << "kivo-sandbox: " << error.what() << '\n';
        return 1;
    }
}
