#pragma once

#include "KivoSdk/Presentation/ContentNC.h"
#include "Platform/View/Animation.h"

#include <QObject>

#include <functional>

namespace kivo {

class CoverView;

/// Holds one sheet on the lower edge of `container`, over a dimming, and slides it in and out.
class CoverPresentationController final : public QObject {
    Q_OBJECT

public:
    /// Owns `sheet`, which is destroyed before its dimming.
    CoverPresentationController(ContentNC* sheet, QWidget* container);
    ~CoverPresentationController() override;

    ContentNC* sheet() const { return m_sheet; }
    CoverView* cover() const { return m_cover; }

    void present();

    /// Slides out from wherever the sheet is. A second call replaces the first one's completion.
    void dismiss(std::function<void()> completion);
    bool isDismissing() const { return m_isDismissing; }

    /// From 0, fully shown, to 1, just below the edge.
    double percentDismissed() const { return m_percentDismissed; }

    /// For a drag: moves the sheet at once, or lets it return.
    void pullTo(double percentDismissed);
    void springBack();

private:
    void slideTo(double percentDismissed, std::function<void()> completion = {});
    void fitToContainer();
    void setPercentDismissed(double percent);

    ContentNC* m_sheet;
    CoverView* m_cover;
    Animation m_slide;
    double m_percentDismissed = 1;
    bool m_isDismissing = false;
};

} // namespace kivo
