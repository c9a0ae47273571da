#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/BuildSettings.h"
#include "KivoSdk/Network/EnvironmentManager.h"
#include "KivoSdk/Network/RequestOptions.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace kivo {

class HostManager {
public:
    virtual ~HostManager() = default;

    /// An https address. No value when the settings name none: requests carry keys, so no host is guessed.
    virtual std::optional<QUrl> url(HostKind kind) const = 0;
};

class DefaultHostManager final : public HostManager {
public:
    DefaultHostManager(std::shared_ptr<EnvironmentManager> environmentManager,
                       std::shared_ptr<BuildSettings> buildSettings);

    std::optional<QUrl> url(HostKind kind) const override;

private:
    std::shared_ptr<EnvironmentManager> m_environmentManager;
    std::shared_ptr<BuildSettings> m_buildSettings;
};

using HostManagerAssembly =
    FactoryAssembly<HostManager, DefaultHostManager, EnvironmentManager, BuildSettings>;

} // namespace kivo
