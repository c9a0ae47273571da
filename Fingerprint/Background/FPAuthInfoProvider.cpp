#include "Fingerprint/Background/FPAuthInfoProvider.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto domainStateKey = "encodingDomainBioAuthID"_L1;
constexpr auto changeDateKey = "dateOfLastDetectedChange"_L1;

} // namespace

qint64 FPAuthInfoProvider::getHoursSinceAuthDbUpdateDetected(const BiometricStatus& biometrics,
                                                             FPTime now) const
{
    if (!biometrics.canEvaluate())
        return -1;

    const auto state = QString::fromLatin1(biometrics.domainState.toBase64());
    const auto changeDate = m_cache.getDateCache(changeDateKey);
    if (changeDate && m_cache.getCache(domainStateKey) == state)
        return std::chrono::duration_cast<std::chrono::hours>(now - *changeDate).count();

    m_cache.saveDateCache(now, changeDateKey);
    m_cache.saveCache(state, domainStateKey);
    return 0;
}

} // namespace kivo
