#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace kivo {

/// A folder of resources that an Info.plist describes.
class Bundle final {
public:
    explicit Bundle(QString path);

    /// The host application: the folder of its executable.
    static Bundle main();

    /// Lets a test or the demo play a host whose Info.plist lies elsewhere.
    static void setMainPath(const QString& path);

    const QString& path() const { return m_path; }

    /// No value when the bundle holds no such file or folder.
    std::optional<QString> resourcePath(const QString& relativePath) const;
    std::optional<QByteArray> resource(const QString& relativePath) const;

    /// Info.plist as it is on disk now. No value when it is missing or malformed.
    std::optional<QVariantMap> infoDictionary() const;

    /// An entry of Info.plist, when it is a text.
    std::optional<QString> infoText(const QString& key) const;

    /// "CFBundleIdentifier".
    std::optional<QString> identifier() const;

    /// The display name, else the bundle name, else "No info". A name of spaces only does not count.
    QString appName() const;

    /// The host application's version and build, or "No info".
    static QString appVersion();
    static QString appBuild();

    /// What keeps the host's stored values apart from other applications': its identifier, else the name of
    /// its executable.
    static QString hostIdentity();

    /// What stands for an entry that Info.plist lacks.
    static QString noInfo();

private:
    QString m_path;
};

} // namespace kivo
