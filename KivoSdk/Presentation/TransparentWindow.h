#pragma once

#include "Platform/View/View.h"

#include <QPixmap>
#include <QPointer>

namespace kivo {

/// The SDK's own window, lying exactly over one of the host's and following it.
///
/// Real transparency needs a compositor, which a desktop may lack, so it shows a picture of the window below.
class TransparentWindow final : public View {
    Q_OBJECT

public:
    explicit TransparentWindow(QWidget* windowBelow);

Q_SIGNALS:
    /// The window manager wants the window closed.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void followWindowBelow();

    QPointer<QWidget> m_windowBelow;
    QPixmap m_backdrop;
};

} // namespace kivo
