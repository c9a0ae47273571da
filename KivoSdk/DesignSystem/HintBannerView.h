#pragma once

#include "KivoSdk/DesignSystem/PanelView.h"

namespace kivo {

/// A bordered note of up to two lines behind an information sign.
class HintBannerView final : public PanelView {
    Q_OBJECT

public:
    explicit HintBannerView(const QString& text);

private:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kivo
