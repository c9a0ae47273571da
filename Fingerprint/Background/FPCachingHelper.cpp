/*
 * Stores dates on top of the text cache, as decimal counts of milliseconds.
 */
#include "Fingerprint/Background/FPCachingHelper.h"

namespace kivo {

void FPCachingHelper::saveDateCache(FPTime date, const QString& key) const
{
    saveCache(QString::number(date.time_since_epoch().count()), key);
}

std::optional<FPTime> FPCachingHelper::getDateCache(const QString& key) const
{
    bool isNumber = false;
    const qint64 milliseconds = getCache(key).value_or(QString()).toLongLong(&isNumber);
    // Missing or malformed text fails the parse and, like a negative count, gives no date.
    if (!isNumber || milliseconds < 0)
        return std::nullopt;
    return FPTime(std::chrono::milliseconds(milliseconds));
}

} // namespace kivo
