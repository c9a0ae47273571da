#pragma once

#include "KivoSdk/Presentation/CoverPresentationController.h"
#include "Platform/Time/Clock.h"

#include <QObject>

#include <deque>

namespace kivo {

/// Lets the customer pull the sheet down, or press Escape, to close the payment. The sheet always follows a
/// drag, but leaves only while the bank's switch "swipeToDismissEnabled" is on and the sheet is not locked.
class CoverTransitionDriver final : public QObject {
    Q_OBJECT

public:
    /// `presentation` owns the driver.
    explicit CoverTransitionDriver(CoverPresentationController* presentation);

Q_SIGNALS:
    void swipedAway();

private:
    struct Sample {
        Clock::Duration time;
        int distance;
    };

    bool mayDismiss() const;
    void follow(int distance);
    void release(int distance);
    double velocity() const;

    CoverPresentationController* m_presentation;
    std::deque<Sample> m_recentSamples;
};

} // namespace kivo
