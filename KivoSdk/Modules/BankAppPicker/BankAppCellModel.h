#pragma once

#include "KivoSdk/Models/BankApp.h"

namespace kivo {

struct BankAppCellModel {
    BankApp app;
    /// The row says that its app could not be opened.
    bool deprecated = false;
    /// The app has been tried.
    bool tapped = false;
};

} // namespace kivo
