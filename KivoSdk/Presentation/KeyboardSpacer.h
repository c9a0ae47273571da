#pragma once

#include "Platform/View/Animation.h"
#include "Platform/View/View.h"

namespace kivo {

/// Ends a screen that is typed in, and lifts it over the on-screen keyboard of a machine that has one.
class KeyboardSpacer final : public View {
public:
    KeyboardSpacer();

private:
    void showEvent(QShowEvent* event) override;
    void followKeyboard();

    Animation m_animation;
};

} // namespace kivo
