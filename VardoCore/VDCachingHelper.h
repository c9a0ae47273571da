#pragma once

#include "Platform/Storage/UserDefaults.h"

#include <QString>

#include <optional>

namespace kivo {

/// Texts in the host's user defaults. Make it on the GUI thread; a copy may then be used on any thread.
class VDCachingHelper {
public:
    void saveCache(const QString& value, const QString& key) const;
    std::optional<QString> getCache(const QString& key) const;
    void deleteCache(const QString& key) const;

private:
    UserDefaults m_defaults;
};

} // namespace kivo
