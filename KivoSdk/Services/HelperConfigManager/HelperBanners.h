#pragma once

#include "KivoSdk/Models/UserModel.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"

#include <optional>

namespace kivo {

/// The first banner that the gateway sent for this offer.
std::optional<BannerList> bannerOf(HelperKind kind, const std::optional<UserModel>& user);

/// The page of the bank's app that the banner's first button leads to.
std::optional<QString> deeplinkOf(const BannerList& banner);

} // namespace kivo
