/*
 * Covers a view with a splash that fades in, and gives the view back afterwards. The free
 * `showLoading` also makes the view's direct children transparent, while `Loadable` only lays a
 * cover over them. No list of covers is kept: `LoadingView::of` looks among the view's direct
 * children, and the input lock tells a live cover from one that is fading out.
 */
#include "KivoSdk/DesignSystem/LoadingView.h"

#include "KivoSdk/DesignSystem/AnimationView.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"

#include <QEvent>

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr auto staysVisible = "kivoStaysVisibleWhileLoading";

void setContentOpacity(const QWidget* view, double value)
{
    for (auto* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A loading view is skipped because its own fade drives its opacity; an old one may still
        // be fading out here.
        if (!child->property(staysVisible).toBool() && !qobject_cast<LoadingView*>(child))
            setOpacity(child, value);
    }
}

} // namespace

LoadingView::LoadingView(QWidget* parent, const QString& title, ColorAsset backdrop)
    : PanelView(backdrop)
    , m_logo(AnimationView::makeSplash())
    , m_lock(parent)
{
    setAccessibleRole(QAccessible::ProgressBar);
    setAccessibleName(L10n::Accessibility::loading());
    place(m_logo, this).center();
    if (!title.isEmpty()) {
        auto* label =
            new Label({.font = Fonts::textSemibold20, .alignment = Qt::AlignHCenter, .lines = 0}, title);
        place(label, this).below(m_logo, 16).sides(16);
    }

    setParent(parent);
    setGeometry(parent->rect());
    // Set before `show`, so that the cover does not flash at full opacity before its fade begins.
    setOpacity(this, 0);
    // The cover has no layout to size it, so it follows the parent's resize events.
    parent->installEventFilter(this);
    show();
}

LoadingView* LoadingView::of(const QWidget* view)
{
    for (auto* loading : view->findChildren<LoadingView*>(Qt::FindDirectChildrenOnly)) {
        if (loading->m_lock)
            return loading;
    }
    return nullptr;
}

void LoadingView::animateAppearance()
{
    fade(this, 1, {.duration = 500ms, .delay = 100ms},
         [this] { m_logo->play(AnimationView::Playback::loop); });
}

void LoadingView::fadeOut()
{
    // Without its lock `of` no longer finds this view, so a new cover can be made while this one
    // fades.
    m_lock.reset();
    // The view still lies on top for the 250 ms of the fade, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fade(this, 0, {.duration = 250ms}, [this] { deleteLater(); });
}

bool LoadingView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The parent must still handle the event itself.
    return false;
}

void showLoading(QWidget* view, const QString& title, LoadingTransition transition)
{
    // Has to come first: it sets the content's opacity back to 1 if a cover was up, which would
    // undo the 0 set next.
    hideLoading(view, transition);
    setContentOpacity(view, 0);
    (new LoadingView(view, title, Asset::Palette::clear))->animateAppearance();
}

void hideLoading(QWidget* view, LoadingTransition transition)
{
    auto* loading = LoadingView::of(view);
    if (!loading)
        return;

    // Reached only with a live cover, so a call without one leaves the children's opacity alone.
    setContentOpacity(view, 1);
    if (transition == LoadingTransition::animated)
        loading->fadeOut();
    else
        delete loading;
}

void keepVisibleWhileLoading(QWidget* widget)
{
    widget->setProperty(staysVisible, true);
}

void Loadable::showLoading(const QString& title)
{
    if (!LoadingView::of(this))
        (new LoadingView(this, title, Asset::Palette::grayDisabled))->animateAppearance();
}

void Loadable::hideLoading()
{
    // `of` may give null, and deleting null does nothing.
    delete LoadingView::of(this);
}

} // namespace kivo
