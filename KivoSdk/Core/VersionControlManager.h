#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Models/ConfigModel.h"

#include <optional>

namespace kivo {

/// Tells whether the bank still supports this version of the SDK.
class VersionControlManager {
public:
    virtual ~VersionControlManager() = default;

    /// No value until a remote configuration has brought one.
    virtual const std::optional<VersionInfo>& versionInfo() const = 0;
    virtual void setVersionInfo(std::optional<VersionInfo> versionInfo) = 0;

    /// True when the version contains a deprecated entry, so that "2.1" covers 2.1.3 as well.
    virtual bool isVersionDeprecated() const = 0;
};

class DefaultVersionControlManager final : public VersionControlManager {
public:
    const std::optional<VersionInfo>& versionInfo() const override { return m_versionInfo; }
    void setVersionInfo(std::optional<VersionInfo> versionInfo) override
    {
        m_versionInfo = std::move(versionInfo);
    }
    bool isVersionDeprecated() const override;

private:
    std::optional<VersionInfo> m_versionInfo;
};

using VersionControlManagerAssembly = FactoryAssembly<VersionControlManager, DefaultVersionControlManager>;

} // namespace kivo
