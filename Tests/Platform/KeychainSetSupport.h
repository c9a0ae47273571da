#pragma once

#include "Platform/Keychain/KeychainSet.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/resource.h>

#include <optional>

namespace kivo::test {

/// The set "pair" of the items shop/one and shop/two, as the tests' host uses it too.
extern const QList<KeychainQuery> pairMembers;
extern const QString pairName;

QString markFolder();
QString markPath();

void writeFile(const QString& path, const QByteArray& text);

/// The values that a read of the set finds, or none.
std::optional<QList<QByteArray>> valuesOf(const KeychainSet& set);

/// Items as a version that numbered its saves by the clock left them, without a stamp; number 0 stands for
/// the version before, which saved each item on its own.
void saveAsEarlierVersion(qint64 number, const QByteArray& first, const QByteArray& second);

/// Whether the keyring itself holds any item of the set.
bool keyringHoldsAny();

/// Has the file system refuse this process's writes for as long as it lives, as a full disk does.
class RefusedWrites final {
public:
    RefusedWrites();
    ~RefusedWrites();
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

} // namespace kivo::test
