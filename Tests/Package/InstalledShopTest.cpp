/*
 * Installs the built SDK under the home directory, builds the example shop against it and drives
 * that shop as a separate process on a virtual X display, with the bank's app as a second process.
 * The base fixture installs and moves the SDK; the derived one builds the shop and starts the bank
 * and the display while its members are initialised, and SetUp then connects them. Clicks go
 * through xdotool, and progress is read from the bank's request log, the visible windows and the
 * shop's standard output.
 */
#include "Sandbox/Bank/Bank.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Support/Awaiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace kivo::test {
namespace {

// Waits without a time limit and throws on failure, so a broken step ends the test with the
// program's own error text. The output is trimmed, which lets callers use a window id or a path as
// it comes.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    // UnknownError is what QProcess reports when nothing went wrong, so the first test catches a
    // program that did not start or crashed, the second one that ran and failed.
    if (process.error() != QProcess::UnknownError || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return process.readAllStandardOutput().trimmed();
}

void write(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

/// A program that runs for as long as this object lives.
struct Running : QProcess {
    Running(const QString& program, const QStringList& arguments)
    {
        // Only the error channel is forwarded. Standard output stays readable here, since the
        // display number and the shop's outcome are read from it.
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start(program, arguments);
    }

    ~Running() override
    {
        terminate();
        waitForFinished();
    }
};

class InstalledPackage : public testing::Test {
protected:
    InstalledPackage()
    {
        // Moved after the installation, since a package must work wherever it ends up.
        run("cmake", {"--install", KIVO_BUILD_DIR, "--prefix", home.filePath("first-place")});
        home.rename("first-place", "sdk");
    }

    QString buildShop() const
    {
        // The prefix path leads CMake to the moved installation. Ninja builds a single
        // configuration, so the program lies directly in the build directory.
        run("cmake", {"-S", KIVO_SOURCE_DIR "/Example", "-B", home.filePath("shop"), "-G", "Ninja",
                      "-DCMAKE_CXX_COMPILER=g++", "-DCMAKE_PREFIX_PATH=" + home.filePath("sdk")});
        run("cmake", {"--build", home.filePath("shop")});
        return home.filePath("shop/kivo-example-shop");
    }

    void registerScheme(const QString& scheme, const QString& command) const
    {
        // QString::arg replaces only numbered places, so %u survives and reaches the desktop
        // entry, where it stands for the opened link.
        write(
            home.filePath(".local/share/applications/" + scheme + ".desktop"),
            QString("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %u\nMimeType=x-scheme-handler/%1;\n")
                .arg(scheme, command));
        home.mkpath(".config");
        run("xdg-mime", {"default", scheme + ".desktop", "x-scheme-handler/" + scheme});
    }

    /// Keeps clicking so far above the lower edge of a program's window until the click has had its effect. A
    /// sheet that is still moving ignores it, as it would an impatient person's.
    static bool clickUntil(const QString& program, int aboveEdge, const std::function<bool()>& effect)
    {
        // The effect is tested before each click, so nothing is clicked once it has come about. A
        // hundred rounds of up to 600 ms give it about a minute, and a round without a window only
        // waits.
        for (int attempt = 0; attempt < 100 && !effect(); ++attempt) {
            if (const auto window = windowOf(program); !window.isEmpty()) {
                const auto geometry = run("xdotool", {"getwindowgeometry", "--shell", window});
                // Measured anew in each round, since the window may have grown. With a height of
                // 700 and 64 above the edge, the click lands at y = 636.
                const int height = QRegularExpression("HEIGHT=(\\d+)").match(geometry).captured(1).toInt();
                run("xdotool", {"mousemove", "--window", window, "170", QString::number(height - aboveEdge),
                                "click", "1"});
            }
            (void)waitUntil(effect, 600ms);
        }
        return effect();
    }

    static QString windowOf(const QString& program)
    {
        // A pipeline ends with the status of tail, so a search that finds no window gives an empty
        // string here and does not make run throw.
        return run("sh", {"-c", "xdotool search --onlyvisible --class " + program + " | tail -n 1"});
    }

    QDir home = QDir::home();
};

TEST_F(InstalledPackage, ExportsOnlyThePublicNames)
{
    // The C functions must match as a whole line. A C++ name must end or go on with "::" after the
    // class, so "vtable for kivo::Kivo" passes and "kivo::KivoMethodTable" would not.
    const QRegularExpression isPublic(
        "^KivoSdkVersion(String|Number)$|"
        "\\bkivo::(Kivo|KivoMethod|KivoAnalyticsProvider|KWPButton|K\\w*Request\\w*)(::|$)");
    const auto symbols = run("nm", {"--dynamic", "--defined-only", "--demangle", "--just-symbols",
                                    home.filePath("sdk/lib/libKivoSdk.so")})
                             .split('\n');

    EXPECT_THAT(symbols, testing::Contains("KivoSdkVersionString"));
    for (const auto& symbol : symbols)
        EXPECT_TRUE(symbol.contains(isPublic)) << symbol.toStdString();
}

/// A shop built with g++ against the installation, and the bank's app, as programs on a real X display.
class InstalledShop : public InstalledPackage {
protected:
    static constexpr int shopsPayButton = 64;

    void SetUp() override
    {
        bank.writeSettings(settings.toStdString());
        registerScheme("exampleshop", shopProgram);
        registerScheme("norvbank", bankAppProgram + " --settings " + settings);

        // Xvfb picks a free display and writes its number to descriptor 1. The variables must be
        // set before the shop starts, since a child process inherits the environment of that
        // moment; a line "99" becomes ":99".
        ASSERT_TRUE(waitUntil([&] { return display.canReadLine(); }));
        qputenv("DISPLAY", ':' + display.readLine().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("SHOP_API_KEY", bank.merchant().apiKey.c_str());
    }

    Running startShop() const
    {
        return {shopProgram,
                {"--merchant", bank.merchant().login.c_str(), "--invoice", order.invoiceId.c_str()}};
    }

    std::function<bool()> hasAsked(sandbox::Endpoint endpoint) const
    {
        return [this, endpoint] { return !bank.requests(endpoint).empty(); };
    }

    static bool hasLoadedWebEngine(const Running& program)
    {
        // The maps file lists each library mapped into the process, including one loaded while it
        // runs.
        return run("cat", {QString("/proc/%1/maps").arg(program.processId())}).contains("WebEngine");
    }

    sandbox::PrivateKeyring keyring;
    sandbox::Bank bank;
    const sandbox::Order order = bank.registerOrder();
    const QString settings = home.filePath("sdk/share/KivoSdk/KivoSdkResourcesBundle/Settings.json");
    const QString bankAppProgram = QCoreApplication::applicationDirPath() + "/kivo-sandbox-bank-app";
    // Members are initialised in the order they are declared, after the base class has put the SDK
    // in its final place, which this build relies on.
    const QString shopProgram = buildShop();
    Running display{"Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x900x24"}};
};

TEST_F(InstalledShop, PaysOnARealDesktopThroughAnotherProgram)
{
    auto shop = startShop();
    constexpr int approveButton = 100;
    constexpr int sheetsPayButton = 110;
    constexpr int closeButton = 58;

    ASSERT_TRUE(clickUntil("kivo-example-shop", shopsPayButton, hasAsked(sandbox::Endpoint::remoteConfig)));
    ASSERT_TRUE(waitUntil([] { return !windowOf("kivo-sandbox-bank-app").isEmpty(); }));
    ASSERT_TRUE(clickUntil("kivo-sandbox-bank-app", approveButton,
                           [] { return windowOf("kivo-sandbox-bank-app").isEmpty(); }));
    ASSERT_TRUE(clickUntil("kivo-example-shop", sheetsPayButton, hasAsked(sandbox::Endpoint::payOnline)));
    // The shop prints its outcome once the sheet is closed, so a readable line is the sign that
    // the click worked.
    ASSERT_TRUE(clickUntil("kivo-example-shop", closeButton, [&] { return shop.canReadLine(); }));

    EXPECT_EQ(shop.readAll().toStdString(), "state=success\n");
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    EXPECT_THAT(bank.violations(), IsEmpty());
    EXPECT_FALSE(hasLoadedWebEngine(shop));
}

TEST_F(InstalledShop, FindsTheWebEngineAndLivesWithoutIt)
{
    run(bankAppProgram, {"--settings", settings, "--share-token", "EXAMPLE."});
    // A sign-in would be saved, and the second payment would need no page.
    bank.inject(sandbox::Endpoint::sdkAuth, sandbox::Fault::badGateway());
    {
        const auto shop = startShop();
        ASSERT_TRUE(
            clickUntil("kivo-example-shop", shopsPayButton, hasAsked(sandbox::Endpoint::remoteConfig)));
        // Noted before the sign-in, to show below that the web page opened no other window for the
        // shop.
        const auto window = windowOf("kivo-example-shop");
        ASSERT_TRUE(waitUntil(hasAsked(sandbox::Endpoint::sdkAuth)));
        EXPECT_TRUE(hasLoadedWebEngine(shop));
        EXPECT_EQ(windowOf("kivo-example-shop"), window);
    }

    // The first shop has ended with the block above. The removal must succeed, or the second run
    // would prove nothing about a missing engine.
    ASSERT_TRUE(home.remove("sdk/lib/KivoSdk/libKivoWebEngine.so"));
    bank.clearRequests();
    const auto shop = startShop();
    ASSERT_TRUE(clickUntil("kivo-example-shop", shopsPayButton, hasAsked(sandbox::Endpoint::sessionId)));
    ASSERT_TRUE(waitUntil([] { return !windowOf("kivo-sandbox-bank-app").isEmpty(); }));
    EXPECT_EQ(shop.state(), QProcess::Running);
    EXPECT_THAT(bank.requests(sandbox::Endpoint::authorizePage), IsEmpty());
}

} // namespace
} // namespace kivo::test
