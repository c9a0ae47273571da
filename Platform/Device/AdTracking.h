#pragma once

#include <QUuid>

#include <optional>

namespace kivo {

/// The identifier that a system keeps for advertisers. Linux keeps none, which is what this class answers.
class AdTracking {
public:
    enum class Permission { notDetermined, restricted, denied, authorized };

    virtual ~AdTracking() = default;

    /// May ask the user, whose answer a later call then brings. No value where there is nothing to permit.
    virtual std::optional<Permission> requestPermission() { return std::nullopt; }

    virtual QUuid advertisingIdentifier() const { return {}; }
};

} // namespace kivo
