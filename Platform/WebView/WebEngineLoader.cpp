#include "Platform/WebView/WebEngineLoader.h"

#include "Platform/Bundle/LibraryFolder.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

WebEngine* engine = nullptr;

tl::expected<WebEngine*, QString> loadPlugin()
{
    constexpr auto fileName = "libKivoWebEngine.so"_L1;
    for (const QString& folder :
         {QCoreApplication::applicationDirPath(), libraryFolder(), libraryFolder() + u"/KivoSdk"_s}) {
        const QFileInfo file(folder + u'/' + fileName);
        if (!file.isFile())
            continue;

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

tl::expected<WebEngine*, QString> loadWebEngine()
{
    if (engine)
        return engine;

    const auto loaded = loadPlugin();
    if (loaded)
        engine = *loaded;
    else
        qCWarning(diagnostics).noquote() << "Web pages cannot be shown:" << loaded.error();
    return loaded;
}

WebEngine* loadedWebEngine()
{
    return engine;
}

} // namespace kivo
