#pragma once

#include "Platform/Time/Clock.h"
#include "Platform/View/Placement.h"
#include "Sandbox/Customer/Customer.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/Screens.h"

#include <gmock/gmock.h>

namespace kivo::test {

/// An empty window and a customer in front of it. Animations finish at once.
class KitTest : public testing::Test {
protected:
    KitTest() { Clock::instance().setAnimationScale(0); }

    /// Puts the widget on the stage, under the one before.
    template<typename Widget>
    Widget* add(Widget* widget, int inset = 16)
    {
        auto placement = place(widget, &stage).sides(inset);
        m_last ? placement.below(m_last, 12) : placement.top(16);
        m_last = widget;
        drainEvents();
        return widget;
    }

    Stage stage;
    sandbox::Customer customer;

private:
    QWidget* m_last = nullptr;
};

} // namespace kivo::test
