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

    // A platform that gives no state tells nothing of a change, so the clock goes on as it was.
    const auto state = QString::fromLatin1(biometrics.domainState.toBase64());
    auto changeDate = m_cache.getDateCache(changeDateKey);
    if (!state.isEmpty() && (!changeDate || m_cache.getCache(domainStateKey) != state)) {
        m_cache.saveDateCache(now, changeDateKey);
        m_cache.saveCache(state, domainStateKey);
        changeDate = now;
    }
    // Without any state seen yet, no clock has started.
    if (!changeDate)
        return 0;
    return std::chrono::duration_cast<std::chrono::hours>(now - *changeDate).count();
}

} // namespace kivo
