/*
 * Reads the stored switches once, at construction; later ones come through setFeatures.
 */
#include "KivoSdk/Core/FeatureToggleService.h"

#include "KivoSdk/Core/UserDefault.h"

namespace kivo {

DefaultFeatureToggleService::DefaultFeatureToggleService()
    : m_features(featureToggleDefault.value())
{
}

} // namespace kivo
