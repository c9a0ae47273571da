#include "Platform/Bundle/Bundle.h"

#include "Platform/Bundle/PropertyList.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

std::optional<QString>& mainPathOverride()
{
    // Never destroyed, as the parsed dictionaries below: threads that nobody waits for ask for the bundle.
    static auto& path = *new std::optional<QString>;
    return path;
}

} // namespace

Bundle::Bundle(QString path)
    : m_path(std::move(path))
{
}

Bundle Bundle::main()
{
    return Bundle(mainPathOverride() ? *mainPathOverride() : QCoreApplication::applicationDirPath());
}

void Bundle::setMainPath(const QString& path)
{
    mainPathOverride() = path;
}

std::optional<QString> Bundle::resourcePath(const QString& relativePath) const
{
    const QString path = m_path + u'/' + relativePath;
    if (m_path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

std::optional<QByteArray> Bundle::resource(const QString& relativePath) const
{
    const auto path = resourcePath(relativePath);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QVariantMap> Bundle::infoDictionary() const
{
    const auto data = resource(u"Info.plist"_s);
    if (!data)
        return std::nullopt;

    // Every request's headers and every look at the user defaults ask for it, on any thread, and parsing it
    // costs far more than reading it. So the file is read each time, and parsed again only when it differs.
    struct Parsed {
        QByteArray data;
        std::optional<QVariantMap> dictionary;
    };
    static std::mutex mutex;
    static auto& parsedByPath = *new std::map<QString, Parsed>;
    std::optional<QVariantMap> dictionary;
    {
        const std::scoped_lock lock(mutex);
        auto& parsed = parsedByPath[m_path];
        if (parsed.data.isNull() || parsed.data != *data)
            parsed = {.data = *data, .dictionary = parsePropertyList(*data)};
        dictionary = parsed.dictionary;
    }
    if (!dictionary)
        qCWarning(diagnostics).noquote()
            << "Info.plist in" << m_path << "is not a property list of a dictionary.";
    return dictionary;
}

std::optional<QString> Bundle::infoText(const QString& key) const
{
    const auto entry = infoDictionary().value_or(QVariantMap()).value(key);
    if (entry.typeId() != QMetaType::QString)
        return std::nullopt;
    return entry.toString();
}

std::optional<QString> Bundle::identifier() const
{
    return infoText(u"CFBundleIdentifier"_s);
}

QString Bundle::appName() const
{
    for (const auto& key : {u"CFBundleDisplayName"_s, u"CFBundleName"_s}) {
        if (const auto name = infoText(key); name && name->count(u' ') < name->size())
            return *name;
    }
    return noInfo();
}

QString Bundle::appVersion()
{
    return main().infoText(u"CFBundleShortVersionString"_s).value_or(noInfo());
}

QString Bundle::appBuild()
{
    return main().infoText(u"CFBundleVersion"_s).value_or(noInfo());
}

QString Bundle::hostIdentity()
{
    const auto identity = main().identifier().value_or(QString());
    return identity.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : identity;
}

QString Bundle::noInfo()
{
    return u"No info"_s;
}

} // namespace kivo
