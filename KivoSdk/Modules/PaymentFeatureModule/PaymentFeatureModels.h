#pragma once

#include "KivoSdk/DesignSystem/PaymentFeatureModel.h"
#include "KivoSdk/Models/BnplModel.h"
#include "KivoSdk/Models/TavroBonusesModel.h"

namespace kivo {

enum class SwitchPosition { off, on };

/// A connection has no amount to take points off, so it speaks of the payments to come.
enum class OrderKind { purchase, connection };

PaymentFeatureModel bnplFeatureModel(const ButtonBnpl& button, SwitchPosition position);
PaymentFeatureModel tavroFeatureModel(const LoyaltyAppInfo& offer, OrderKind order, SwitchPosition position);

} // namespace kivo
