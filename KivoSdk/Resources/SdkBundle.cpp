#include "KivoSdk/Resources/SdkBundle.h"

#include "Platform/Bundle/LibraryFolder.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

Bundle findBundle()
{
    const Bundle installedData(libraryFolder() + u'/' + QLatin1StringView(KIVO_DATA_FROM_LIBRARY));
    for (const auto& place : {Bundle::main(), installedData}) {
        if (const auto path = place.resourcePath(u"KivoSdkResourcesBundle"_s))
            return Bundle(*path);
    }
    return Bundle(QString());
}

} // namespace

const Bundle& sdkBundle()
{
    static const Bundle bundle = findBundle();
    return bundle;
}

QString sdkVersion()
{
    static const QString version = sdkBundle().infoText(u"SDKVersion"_s).value_or(Bundle::noInfo());
    return version;
}

} // namespace kivo
