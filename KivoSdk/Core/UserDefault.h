#pragma once

#include "KivoSdk/Models/ConfigModel.h"
#include "Platform/Json/Json.h"
#include "Platform/Storage/UserDefaults.h"
#include "Platform/Support/RawValue.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kivo {

enum class DefaultsKey {
    selectedBank,
    localization,
    schemas,
    bankApps,
    images,
    offerTitle,
    certKeys,
    featureToggle
};

constexpr auto rawValues(DefaultsKey)
{
    return std::to_array<RawValue<DefaultsKey>>({
        {DefaultsKey::selectedBank, u"selectedBank"},
        {DefaultsKey::localization, u"localization"},
        {DefaultsKey::schemas, u"schemas"},
        {DefaultsKey::bankApps, u"bankApps"},
        {DefaultsKey::images, u"images"},
        {DefaultsKey::offerTitle, u"offerTitle"},
        {DefaultsKey::certKeys, u"certKeys"},
        {DefaultsKey::featureToggle, u"featureToggle"},
    });
}

/// One value that is kept between launches, as JSON in the host's user defaults.
template<typename T>
struct UserDefault {
    DefaultsKey key;

    /// An empty `T` when nothing readable is stored.
    T value() const
    {
        const auto stored = UserDefaults().data(rawValue(key));
        return stored ? json::tryDecode<T>(*stored).value_or(T()) : T();
    }

    /// An optional without a value removes the key.
    void setValue(const T& value) const
    {
        if (const auto encoded = json::toValue(value); encoded.is_null())
            UserDefaults().remove(rawValue(key));
        else
            UserDefaults().setData(rawValue(key), json::serialize(encoded));
    }
};

/// The `appId` of the bank app in which the customer last signed in.
inline constexpr UserDefault<std::optional<qint64>> selectedBankDefault{DefaultsKey::selectedBank};
inline constexpr UserDefault<std::optional<Localization>> localizationDefault{DefaultsKey::localization};
inline constexpr UserDefault<std::optional<Schemas>> schemasDefault{DefaultsKey::schemas};
inline constexpr UserDefault<std::vector<BankApp>> bankAppsDefault{DefaultsKey::bankApps};
inline constexpr UserDefault<std::optional<Images>> imagesDefault{DefaultsKey::images};
inline constexpr UserDefault<std::optional<QString>> offerTitleDefault{DefaultsKey::offerTitle};
inline constexpr UserDefault<std::optional<QStringList>> certKeysDefault{DefaultsKey::certKeys};
inline constexpr UserDefault<std::vector<FeaturesToggle>> featureToggleDefault{DefaultsKey::featureToggle};

/// What was stored when the process first asked. A later configuration shows at the next launch.
const std::optional<Localization>& cachedLocalization();
const std::optional<Schemas>& cachedSchemas();
/// Has the next call read them anew, as at a launch. The references that they returned are gone then.
void forgetCachedDefaults();

} // namespace kivo
