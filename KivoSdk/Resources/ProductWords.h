#pragma once

#include <QStringView>

/// The bank's names for its products, as they appear in paths, links and titles.
namespace kivo::ProductWords {

inline constexpr QStringView productName = u"NorvPay";
inline constexpr QStringView productWord = u"norvpay";
inline constexpr QStringView onlineBankWord = u"vemo";
inline constexpr QStringView onlineBankAppName = u"Норвбанк Онлайн";
inline constexpr QStringView idServiceName = u"NorvID";

} // namespace kivo::ProductWords
