#pragma once

#include "Platform/WebView/WebView.h"

namespace kivo {

/// The web view of every screen: it trusts the authorities of the settings, logs what it does with the
/// secrets masked, and has the sheet's round corners.
class WebPageView final : public WebView {
    Q_OBJECT

public:
    WebPageView();

private:
    void resizeEvent(QResizeEvent* event) override;

    QWidget* m_outline;
};

} // namespace kivo
