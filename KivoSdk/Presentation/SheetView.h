#pragma once

#include "KivoSdk/DesignSystem/Asset.h"
#include "Platform/View/View.h"

namespace kivo {

/// The sheet itself: a plate with a rounded top, a picture behind the screens and a grabber above them.
class SheetView final : public View {
    Q_OBJECT

public:
    /// Keeps a screen's last button off the window's edge.
    static constexpr int bottomInset = 12;

    SheetView();

    /// Draws `from` fading into `to`, as far as `progress` says.
    void setBackground(ImageAsset from, ImageAsset to, double progress);

    /// A shielded sheet looks the same but takes no clicks and no keys.
    void setShielded(bool isShielded);

    /// Brings a screen's page into the sheet, under the grabber and the shield.
    void addPage(QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintBackground(QPainter& painter, ImageAsset image, double opacity);

    QWidget* m_grabber;
    QWidget* m_shield;
    ImageAsset m_oldBackground;
    ImageAsset m_background;
    double m_backgroundProgress = 1;
};

} // namespace kivo
