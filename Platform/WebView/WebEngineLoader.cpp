/*
 * Finds the web engine's plugin on disk at the first request, keeps its one instance for the rest
 * of the process and hands it out until the engine has ended. The same step ties the engine to the
 * application's end. A failed search is not remembered, so the next request searches again.
 */
#include "Platform/WebView/WebEngineLoader.h"

#include "Platform/Bundle/LibraryFolder.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// Set once, after a successful load, and never reset, so it still points to an engine that has
// ended.
WebEngine* engine = nullptr;

tl::expected<WebEngine*, QString> loadPlugin()
{
    constexpr auto fileName = "libKivoWebEngine.so"_L1;
    // The first folder that holds the file decides: if that plugin fails to load or reports an
    // obstacle, the later folders are not tried.
    for (const QString& folder :
         {QCoreApplication::applicationDirPath(), libraryFolder(), libraryFolder() + u"/KivoSdk"_s}) {
        const QFileInfo file(folder + u'/' + fileName);
        if (!file.isFile())
            continue;

        // Destroying the loader does not unload the plugin, so the returned pointer outlives it.
        QPluginLoader loader(file.filePath());
        auto* plugin = qobject_cast<WebEngine*>(loader.instance());
        if (!plugin)
            return tl::unexpected(loader.errorString());
        if (const auto obstacle = plugin->obstacle())
            return tl::unexpected(*obstacle);
        return plugin;
    }
    return tl::unexpected(fileName + u" is neither beside the executable nor installed with the library"_s);
}

} // namespace

tl::expected<WebEngine*, WebEngineRefusal> loadWebEngine()
{
    if (!engine) {
        const auto loaded = loadPlugin();
        if (!loaded) {
            qCWarning(diagnostics).noquote() << "Web pages cannot be shown:" << loaded.error();
            return tl::unexpected(WebEngineRefusal{WebEngineRefusal::Cause::cannotRun, loaded.error()});
        }
        engine = *loaded;
        engine->keepEndFirstWith(&keepEndFirst);
        // Once is enough: the engine starts with this first page and ends with its application, and no
        // later application has a page.
        setEndStep(EndStep::takeDownPages, [](EndMoment) { engine->takeDownPages(); });
    }
    if (engine->hasEnded()) {
        auto reason = u"the web engine ended with the application that started it, and it starts only once "
                      u"in a process"_s;
        qCWarning(diagnostics).noquote() << "Web pages cannot be shown:" << reason;
        return tl::unexpected(WebEngineRefusal{WebEngineRefusal::Cause::hasEnded, std::move(reason)});
    }
    return engine;
}

WebEngine* loadedWebEngine()
{
    return engine;
}

} // namespace kivo
