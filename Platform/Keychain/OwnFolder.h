#pragma once

#include <QString>

namespace kivo {

/// A folder of the SDK's own in the user's data folder, open for the files in it, which nothing that another
/// local user may have planted leads out of.
///
/// The folders that are missing on the way are made 0700 whatever the umask. Those below the user's data
/// folder are the SDK's: none of them may be a link, each must be the user's, and one that is open to others
/// is closed to them. The data folder and the path to it are the user's, may lead to another volume through
/// a link, and keep their rights.
class OwnFolder final {
public:
    explicit OwnFolder(const QString& path);
    ~OwnFolder();
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    /// Whether the folder is open. When it is not, `errno` tells why.
    bool isOpen() const { return m_descriptor >= 0; }
    /// For the calls that take a folder, such as `openat`.
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

/// Whether the open `file` is a regular file of the user's that no other name leads to, and so one that the
/// SDK may write to. Such a file is made 0600 if it was not already; for any other `errno` tells why not.
bool isOwnPlainFile(int file);

} // namespace kivo
