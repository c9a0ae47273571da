#pragma once

#include "KivoSdk/DesignSystem/Asset.h"

#include <QAbstractButton>

#include <functional>

namespace kivo {

/// Anything that can be pressed: an icon, or a plate with widgets placed in it. It answers to the mouse,
/// Space and Enter, and draws itself without the host's style. One without a text needs an accessible name.
class ActionButton : public QAbstractButton {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    explicit ActionButton(QWidget* parent = nullptr);
    ActionButton(ImageAsset image, const QString& accessibleName, Action action = {});

    /// Replaces the action before. The action may destroy the button.
    void addAction(Action action);

    /// Centred, and scaled down if it does not fit.
    void setImage(ImageAsset image);
    ImageAsset image() const { return m_image; }

    void setBackground(ColorAsset color);

    /// The shape of the background and of the focus ring.
    void setCornerRadius(double radius);

    QSize sizeHint() const override;

protected:
    virtual ColorAsset background() const { return m_background; }
    virtual double paintedCornerRadius() const { return m_cornerRadius; }

    /// Draws over the background and under the focus ring.
    virtual void paintContent(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void useAction();

    Action m_action;
    ImageAsset m_image;
    ColorAsset m_background;
    double m_cornerRadius;
    bool m_wasReachedByKeyboard = false;
};

} // namespace kivo
