#include "KivoSdk/DesignSystem/DefaultSwitch.h"

#include "KivoSdk/DesignSystem/Painting.h"

#include <cmath>

using namespace std::chrono_literals;

namespace kivo {

namespace {
constexpr double knobInset = 2;
}

DefaultSwitch::DefaultSwitch()
{
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, &DefaultSwitch::moveKnob);
}

void DefaultSwitch::paintContent(QPainter& painter)
{
    auto onColor = Asset::Palette::greenPrimary.color(this);
    onColor.setAlphaF(static_cast<float>(m_knobPosition));
    if (m_knobPosition < 1)
        fillRounded(painter, rect(), height(), Asset::Palette::grayLight.color(this));
    fillRounded(painter, rect(), height(), onColor);

    const double diameter = height() - 2 * knobInset;
    const QRectF knob(knobInset + m_knobPosition * (width() - height()), knobInset, diameter, diameter);
    fillRounded(painter, knob, diameter, Asset::Palette::whiteAlways.color(this));
}

void DefaultSwitch::moveKnob()
{
    const auto frame = [this, from = m_knobPosition](double progress) {
        m_knobPosition = std::lerp(from, isChecked() ? 1.0 : 0.0, progress);
        update();
    };
    m_slide.stop();
    if (isVisible())
        m_slide.start({.duration = 150ms}, frame);
    else
        frame(1);
}

} // namespace kivo
