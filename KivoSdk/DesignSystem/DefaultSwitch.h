#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "Platform/View/Animation.h"

namespace kivo {

/// An on/off switch that fills whatever size it is given. Its state is `isChecked`.
class DefaultSwitch final : public ActionButton {
    Q_OBJECT

public:
    static constexpr QSize standardSize{51, 31};

    DefaultSwitch();

    QSize sizeHint() const override { return standardSize; }

protected:
    void paintContent(QPainter& painter) override;

private:
    void moveKnob();

    /// From 0, off, to 1, on.
    double m_knobPosition = 0;
    Animation m_slide;
};

} // namespace kivo
