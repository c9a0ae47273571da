#pragma once

#include "KivoSdk/Presentation/ModuleVC.h"

#include <QString>

namespace kivo {

/// Stands in place of the amount when the order only connects a card. With one fixed text to show, it has no
/// presenter.
class ConnectInfoModuleVC final : public ModuleVC {
public:
    explicit ConnectInfoModuleVC(QString text);

private:
    void viewDidLoad() override;

    QString m_text;
};

} // namespace kivo
