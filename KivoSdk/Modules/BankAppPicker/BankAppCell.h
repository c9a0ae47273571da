#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/Modules/BankAppPicker/BankAppCellModel.h"

namespace kivo {

/// One of the bank's apps in the picker.
class BankAppCell final : public ActionButton {
public:
    static constexpr int rowSpacing = 12;

    BankAppCell(const BankAppCellModel& model, Action action);
};

} // namespace kivo
