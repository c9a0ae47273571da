/*
 * Places the sheet on the lower edge of its cover and moves it by a single fraction, from which
 * both the position and the dimming are derived. Slides, drags and size changes all end in
 * setPercentDismissed(), so the two cannot drift apart.
 */
#include "KivoSdk/Presentation/CoverPresentationController.h"

#include "KivoSdk/Presentation/CoverView.h"
#include "KivoSdk/Resources/ProductWords.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr int maximumSheetWidth = 430;
/// What stays in sight of the host above the tallest sheet.
constexpr int topInset = 16;

Animation::Timing slideTiming()
{
    QEasingCurve easing(QEasingCurve::BezierSpline);
    // Both control points lie at the full height of the curve, so the sheet covers most of its way
    // early and then settles slowly.
    easing.addCubicBezierSegment({0.2, 1.0}, {0.42, 1.0}, {1.0, 1.0});
    return {.duration = 400ms, .easing = easing};
}

} // namespace

CoverPresentationController::CoverPresentationController(ContentNC* sheet, QWidget* container)
    : m_sheet(sheet)
    , m_cover(new CoverView(container))
{
    m_cover->setAccessibleName(ProductWords::productName.toString());
    m_sheet->view()->setParent(m_cover);
    connect(m_cover, &CoverView::resized, this, &CoverPresentationController::fitToContainer);
    // The sheet's height has changed but the fraction has not, so its upper edge must be worked
    // out again.
    connect(m_sheet, &ContentNC::resized, this, [this] { setPercentDismissed(m_percentDismissed); });
    fitToContainer();
}

CoverPresentationController::~CoverPresentationController()
{
    // The sheet's view is a child widget of the cover, which would otherwise delete it while the
    // controller still exists.
    delete m_sheet;
    delete m_cover;
}

void CoverPresentationController::present()
{
    m_cover->show();
    m_sheet->setLocked(ContentNC::Lock::sliding, true);
    m_sheet->beginAppearance();
    slideTo(0, [this] {
        // Unlocked before endAppearance(), because queued changes start when the sheet has
        // appeared and are held back while this lock is set.
        m_sheet->setLocked(ContentNC::Lock::sliding, false);
        m_sheet->endAppearance();
    });
}

void CoverPresentationController::dismiss(std::function<void()> completion)
{
    // From now on pullTo() and springBack() do nothing, so a drag still under way cannot stop the
    // slide that leads to the completion.
    m_isDismissing = true;
    m_sheet->setLocked(ContentNC::Lock::sliding, true);
    m_sheet->beginDisappearance();
    slideTo(1, [this, completion = std::move(completion)] {
        m_sheet->endDisappearance();
        completion();
    });
}

void CoverPresentationController::pullTo(double percentDismissed)
{
    if (m_isDismissing)
        return;
    m_slide.stop();
    setPercentDismissed(std::clamp(percentDismissed, 0.0, 1.0));
}

void CoverPresentationController::springBack()
{
    if (!m_isDismissing)
        slideTo(0);
}

void CoverPresentationController::slideTo(double percentDismissed, std::function<void()> completion)
{
    // Starts from the present fraction, so a sheet let go at 0.4 returns from there and is at 0.2
    // when the eased progress is 0.5.
    m_slide.start(
        slideTiming(),
        [this, from = m_percentDismissed, percentDismissed](double progress) {
            setPercentDismissed(std::lerp(from, percentDismissed, progress));
        },
        std::move(completion));
}

void CoverPresentationController::fitToContainer()
{
    const QSize maximum(std::min(m_cover->width(), maximumSheetWidth), m_cover->height() - topInset);
    m_sheet->setFrame(maximum, m_cover->height());
    // Needed even when the sheet keeps its size and emits nothing, since the cover around it may
    // have changed.
    setPercentDismissed(m_percentDismissed);
}

void CoverPresentationController::setPercentDismissed(double percent)
{
    m_percentDismissed = percent;
    auto* sheet = m_sheet->view();
    // With a cover of 800, a sheet of 600 and a fraction of 0.25, 450 of the sheet stay visible,
    // its top is at 350 and the dimming is 0.75.
    sheet->move((m_cover->width() - sheet->width()) / 2,
                m_cover->height() - qRound(sheet->height() * (1 - percent)));
    m_cover->setDimming(1 - percent);
}

} // namespace kivo
