/*
 * Gives each switch one constant to pass to FeatureToggleService::isEnabled, which reads a name
 * that the bank does not list as off. A misspelt constant therefore fails to compile, where a
 * misspelt literal would quietly turn the feature off.
 */
#pragma once

#include <QStringView>

/// The names of the bank's switches that the SDK reads.

namespace kivo::Feature {

// Each view points into a string literal, which lives as long as the program, so a constant may be
// kept or passed on without a copy.
inline constexpr QStringView allowClickStreamAllCerts = u"allowClickStreamAllCerts";
inline constexpr QStringView bnpl = u"bnpl";
inline constexpr QStringView cardBalance = u"cardBalance";
inline constexpr QStringView compoundWallet = u"compoundWallet";
inline constexpr QStringView hideLocalSessionId = u"hideLocalSessionId";
inline constexpr QStringView newCreditCard = u"newCreditCard";
inline constexpr QStringView newDebitCard = u"newDebitCard";
inline constexpr QStringView payWithBinding = u"payWithBinding";
inline constexpr QStringView payWithBonuses = u"payWithBonuses";
inline constexpr QStringView phoneAuth = u"phoneAuth";
inline constexpr QStringView refresh = u"refresh";
inline constexpr QStringView retryPayment = u"retryPayment";
inline constexpr QStringView saveBank = u"saveBank";
inline constexpr QStringView sbp = u"sbp";
inline constexpr QStringView sortListCards = u"sortListCards";
inline constexpr QStringView swipeToDismissEnabled = u"swipeToDismissEnabled";
inline constexpr QStringView tavroBonuses = u"tavroBonuses";
inline constexpr QStringView useCachedCardsList = u"useCachedCardsList";
inline constexpr QStringView useClickstream = u"useClickstream";

} // namespace kivo::Feature
