#include "Fingerprint/Foreground/FPCellularInfoProvider.h"

#include "Fingerprint/FPValue.h"
#include "Platform/AppState/AppState.h"

namespace kivo {

FPCellularInfoProvider::FPCellularInfoProvider(std::shared_ptr<Telephony> telephony)
    : m_telephony(std::move(telephony))
{
    connect(m_telephony.get(), &Telephony::carrierChanged, this,
            [this](const Carrier& carrier) { m_carrier = carrier; });
    connect(&AppState::instance(), &AppState::didBecomeActive, this, [this] { m_carrier = {}; });
}

QString FPCellularInfoProvider::getMCC()
{
    return code(&Carrier::mobileCountryCode);
}

QString FPCellularInfoProvider::getMNC()
{
    return code(&Carrier::mobileNetworkCode);
}

QString FPCellularInfoProvider::code(std::optional<QString> Carrier::*member)
{
    auto& cached = m_carrier.*member;
    if (!cached)
        cached = m_telephony->carrier().*member;
    return cached.value_or(FPNotAvailable);
}

} // namespace kivo
