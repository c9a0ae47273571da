#pragma once

#include "KivoSdk/DesignSystem/PanelView.h"
#include "Platform/View/InputLock.h"

#include <optional>

namespace kivo {

class AnimationView;

/// The splash with an optional title. It covers its parent and keeps all input from it.
class LoadingView final : public PanelView {
    Q_OBJECT

public:
    LoadingView(QWidget* parent, const QString& title, ColorAsset backdrop);

    /// The loading view that covers `view`, if any. One that is fading out does not count.
    static LoadingView* of(const QWidget* view);

    /// Fades in after a moment, so that a quick answer causes no flicker, and then starts the logo.
    void animateAppearance();

    /// Gives the input back at once, and destroys the view when it has faded.
    void fadeOut();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    AnimationView* m_logo;
    std::optional<InputLock> m_lock;
};

enum class LoadingTransition { immediate, animated };

/// Makes the content of a screen's view invisible and shows a loading view in its place. A second call
/// replaces the first one's title.
void showLoading(QWidget* view, const QString& title = {},
                 LoadingTransition transition = LoadingTransition::animated);
void hideLoading(QWidget* view, LoadingTransition transition = LoadingTransition::animated);

/// Exempts a direct child of the screen's view, such as the backdrop or the grabber.
void keepVisibleWhileLoading(QWidget* widget);

/// A part of a screen that can hide behind a grey loading view of its own.
class Loadable : public View {
    Q_OBJECT

public:
    /// A second call changes nothing.
    void showLoading(const QString& title = {});
    void hideLoading();
};

} // namespace kivo
