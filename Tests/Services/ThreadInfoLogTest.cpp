/*
 * Checks the whole block that logThreadInfo prints to standard output when it is called from the
 * GUI thread, the caller's file and line included.
 */
#include "KivoSdk/Services/AuthService/ThreadInfoLog.h"

#include "KivoSdk/Logging/Log.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {

TEST(ThreadInfoLog, NamesTheOperationTheGuiThreadTheClassAndTheCaller)
{
    Log::setEnabled(true);
    testing::internal::CaptureStdout();
    // The + 1 counts on the call standing directly below, so nothing may come between the two.
    const auto line = std::source_location::current().line() + 1;
    logThreadInfo(u"appAuth()"_s, u"DefaultAuthService"_s);
    Log::setEnabled(false);

    EXPECT_THAT(
        testing::internal::GetCapturedStdout(),
        testing::HasSubstr("🗄 Thread info for functionName: appAuth()\n   thread: main\n   queue: main\n"
                           "   class: DefaultAuthService\n   fileName: " __FILE__ "\n   lineNumber: "
                           + std::to_string(line) + "\n"));
}

} // namespace kivo::test
