#include "Platform/WebView/WebEngineLoader.h"
#include "Tests/Support/HostApp.h"

/// The web engine deletes some of its objects as a smaller type.
extern "C" Q_DECL_EXPORT const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

/// Fontconfig frees its caches only when Qt's font database goes with the application, so a host that
/// leaves its application to the process's exit leaves them.
extern "C" Q_DECL_EXPORT const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

/// The web engine never frees its own state either, and neither do the flows of an application that a test
/// destroyed under way: so leaks are looked for only in the tests that did neither.
extern "C" Q_DECL_EXPORT int __lsan_is_turned_off()
{
    return kivo::loadedWebEngine() != nullptr || kivo::test::HostApp::hasDestroyedApplicationUnderWay();
}
