#pragma once

#include "Platform/Support/RawValue.h"

namespace kivo {

/// The screen on which an event happens.
enum class AnlyticsViewName {
    NoActiveCardsView,
    HelpersView,
    PayView,
    BankAppView,
    PartPayView,
    ListCardView,
    ProfileView,
    BNPLView,
    AuthView,
    SeamlessSpreadingView,
    AuthByLogoutView,
    WebViewVC,
    ThreeDSView,
    OTPView,
    ConfirmView,
    StatusView,
    OtpReviewView,
    ReviewHintView,
    DenyView,
    DenyBlock,
    BankAppRedirectView,
    None
};

constexpr auto rawValues(AnlyticsViewName)
{
    return std::to_array<RawValue<AnlyticsViewName>>({
        {AnlyticsViewName::NoActiveCardsView, u"NoActiveCardsView"},
        {AnlyticsViewName::HelpersView, u"HelpersView"},
        {AnlyticsViewName::PayView, u"PayView"},
        {AnlyticsViewName::BankAppView, u"BankAppView"},
        {AnlyticsViewName::PartPayView, u"PartPayView"},
        {AnlyticsViewName::ListCardView, u"ListCardView"},
        {AnlyticsViewName::ProfileView, u"ProfileView"},
        {AnlyticsViewName::BNPLView, u"BNPLView"},
        {AnlyticsViewName::AuthView, u"AuthView"},
        {AnlyticsViewName::SeamlessSpreadingView, u"SeamlessSpreadingView"},
        {AnlyticsViewName::AuthByLogoutView, u"AuthByLogoutView"},
        {AnlyticsViewName::WebViewVC, u"WebViewVC"},
        {AnlyticsViewName::ThreeDSView, u"ThreeDSView"},
        {AnlyticsViewName::OTPView, u"OTPView"},
        {AnlyticsViewName::ConfirmView, u"ConfirmView"},
        {AnlyticsViewName::StatusView, u"StatusView"},
        {AnlyticsViewName::OtpReviewView, u"OtpReviewView"},
        {AnlyticsViewName::ReviewHintView, u"ReviewHintView"},
        {AnlyticsViewName::DenyView, u"DenyView"},
        {AnlyticsViewName::DenyBlock, u"DenyBlock"},
        {AnlyticsViewName::BankAppRedirectView, u"BankAppRedirectView"},
        {AnlyticsViewName::None, u"None"},
    });
}

} // namespace kivo
