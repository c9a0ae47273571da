#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kivo {

/// Small values that the host application keeps between launches, in the clear: secrets go to the `Keychain`.
///
/// Each value is a file that is replaced as a whole, so threads and processes need no lock and never read
/// half of one. The files are written in the background, and the process reads what it wrote at once; one
/// that quits waits for its writes first. Make the object on the GUI thread; a copy may then be used on any
/// thread.
class UserDefaults final {
public:
    /// The defaults of the host application.
    UserDefaults();

    std::optional<QByteArray> data(const QString& key) const;

    /// A value that cannot be written is dropped, and the earlier one stays.
    void setData(const QString& key, const QByteArray& value) const;

    void remove(const QString& key) const;

private:
    QString filePath(const QString& key) const;

    QString m_folder;
};

} // namespace kivo
