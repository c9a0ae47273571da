/*
 * Keeps a widget's opacity in a QGraphicsOpacityEffect that exists only while the widget is not
 * fully opaque. Setting and fading both go through `apply`. A widget has at most one fade from
 * here, a child Animation that is found by its name and reused.
 */
#include "Platform/View/Opacity.h"

#include <QGraphicsOpacityEffect>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto fadeName = "kivo.fade"_L1;

QGraphicsOpacityEffect* effectOf(const QWidget* widget)
{
    return qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
}

Animation* fadeOf(const QWidget* widget)
{
    // The cast relies on no other direct child having this name.
    return static_cast<Animation*>(widget->findChild<QObject*>(fadeName, Qt::FindDirectChildrenOnly));
}

void apply(QWidget* widget, double value)
{
    auto* effect = effectOf(widget);
    // Qt garbles a fully opaque effect inside another one, and an effect costs a pixmap at every paint.
    if (value > 0.999) {
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(value);
}

} // namespace

double opacity(const QWidget* widget)
{
    const auto* effect = effectOf(widget);
    return effect ? effect->opacity() : 1;
}

void setOpacity(QWidget* widget, double opacity)
{
    // A fade left running would overwrite the new value at its next frame.
    if (auto* animation = fadeOf(widget))
        animation->stop();
    apply(widget, opacity);
}

void fade(QWidget* widget, double targetOpacity, const Animation::Timing& timing,
          Animation::Completion completion)
{
    auto* animation = fadeOf(widget);
    if (!animation) {
        animation = new Animation(widget);
        animation->setObjectName(fadeName);
    }
    // The start is read once, here. From 0.4 to 1, a progress of 0.5 gives 0.7.
    const auto frame = [widget, from = opacity(widget), targetOpacity](double progress) {
        apply(widget, std::lerp(from, targetOpacity, progress));
    };
    animation->start(timing, frame, std::move(completion));
}

} // namespace kivo
