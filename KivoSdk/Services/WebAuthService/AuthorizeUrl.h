#pragma once

#include "KivoSdk/Network/HostManager.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace kivo {

struct AuthorizeItem {
    QStringView name;
    /// Without one the query has the bare name.
    std::optional<QString> value;
};

/// The address of the ID service's sign-in page. Throws `noData` when the settings name no such service.
QUrl authorizeUrl(const HostManager& hostManager, const std::vector<AuthorizeItem>& query);

} // namespace kivo
