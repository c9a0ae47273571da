#pragma once

#include "KivoSdk/DesignSystem/PanelView.h"

namespace kivo {

/// A bordered note behind an information sign, of two lines in a phone's column.
class HintBannerView final : public PanelView {
    Q_OBJECT

public:
    explicit HintBannerView(const QString& text);

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kivo
