#include "Benchmarks/Payment/BankProcess.h"
#include "Benchmarks/Payment/Measures.h"
#include "Benchmarks/Support/Memory.h"
#include "KivoSdk/Resources/Settings.h"
#include "Platform/Time/Clock.h"
#include "Sandbox/Bank/RemoteBank.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace kivo::bench {

namespace {

constexpr int firstCounted = 20;
constexpr int payments = 500;

QByteArray contentsOf(const std::filesystem::path& file)
{
    QFile settings(QString::fromStdString(file.string()));
    if (!settings.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.string());
    return settings.readAll();
}

} // namespace

int measureGrowth()
{
    // What the bank keeps of each payment, its ledger and its record of requests, is the bank's memory: so it
    // runs in a process of its own, and only the shop's process, with the SDK in it, is measured.
    const sandbox::PrivateKeyring keyring;
    const BankProcess bankProcess;
    sandbox::RemoteBank bank(bankProcess.settingsFile());
    sandbox::Customer customer;
    sandbox::Shop shop(bank.merchant(), customer, u"exampleshop://kivo"_s);
    Settings::install(Settings::parse(contentsOf(bankProcess.settingsFile())));
    std::fprintf(stderr, "the bank runs in process %lld, which is not measured\n",
                 static_cast<long long>(bankProcess.processId()));

    // Animations only take time here; what stays behind is the same.
    Clock::instance().setAnimationScale(0);
    openShop({shop, customer}, bank.registerOrder(), bank.issueRefreshCookies());

    long countedFrom = 0;
    for (int payment = 1; payment <= payments; ++payment) {
        shop.show(bank.registerOrder());
        if (payByCard({shop, customer}) != KivoState::success)
            throw std::runtime_error("payment " + std::to_string(payment) + " did not succeed");
        if (payment == firstCounted)
            countedFrom = residentKilobytes();
        if (payment % 100 == 0)
            std::fprintf(stderr, "after %d payments: %ld kB\n", payment, residentKilobytes());
    }
    const auto growth = residentKilobytes() - countedFrom;
    std::printf("growth_500_payments_mb=%.1f\n", double(growth) / 1024);
    return 0;
}

} // namespace kivo::bench
