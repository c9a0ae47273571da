/*
 * Puts the keyring and the disk into the states that the tests of the set start from, and looks at
 * what they leave. valuesOf reads through the set, while keyringHoldsAny asks the keyring past it,
 * so a test can tell items that are merely hidden from items that are gone. The mark's path is
 * built from pairName, so a mark written there concerns a set of that name.
 */
#include "Tests/Platform/KeychainSetSupport.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/SecretConnection.h"
#include "Platform/Keychain/SecretItems.h"
#include "Platform/Storage/HostFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace kivo::test {

const QList<KeychainQuery> pairMembers{{.service = u"shop"_s, .account = u"one"_s},
                                       {.service = u"shop"_s, .account = u"two"_s}};
const QString pairName = u"pair"_s;

QString markFolder()
{
    return hostFolder(QStandardPaths::GenericDataLocation) + u"/Keychain"_s;
}

QString markPath()
{
    return markFolder() + u"/"_s + pairName + u".removed"_s;
}

// A failed open leaves only this function, not the test that calls it.
void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

std::optional<QList<QByteArray>> valuesOf(const KeychainSet& set)
{
    const auto save = set.read();
    return save ? std::optional(save->values) : std::nullopt;
}

void saveAsEarlierVersion(qint64 number, const QByteArray& first, const QByteArray& second)
{
    SecretConnection::use([&](const SecretConnection& connection) {
        for (const auto& [member, value] :
             {std::pair(pairMembers[0], first), std::pair(pairMembers[1], second)}) {
            const SecretItems items(connection, {{"host-application", Bundle::hostIdentity().toStdString()},
                                                 {"service", member.service->toStdString()},
                                                 {"account", member.account->toStdString()}});
            // Whatever matches these attributes goes first, so a repeated call replaces its items.
            items.removeAll();
            SecretItems::Attributes numbered;
            // Number 0 leaves the attribute out instead of writing "0".
            if (number > 0)
                numbered["generation"] = std::to_string(number);
            items.create(u"earlier"_s, value, numbered);
        }
        return 0;
    });
}

bool keyringHoldsAny()
{
    const Keychain keychain;
    return keychain.exists(pairMembers[0]) || keychain.exists(pairMembers[1]);
}

RefusedWrites::RefusedWrites()
{
    // A write past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_limit);
    auto refusing = m_limit;
    // The hard limit stays, so the destructor may raise the soft one again without privileges.
    refusing.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &refusing);
}

RefusedWrites::~RefusedWrites()
{
    // The limit goes back first, so no write meets it once the signal is no longer ignored.
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_signal);
}

} // namespace kivo::test
