#pragma once

#include "Platform/View/StackView.h"

#include <QStringList>

namespace kivo {

/// Shows hints one at a time, the last one first. Closing one, by its cross or a swipe, shows the next.
class HintsStackView final : public StackView {
public:
    HintsStackView();

    /// Starts afresh, whatever was closed before.
    void setHints(QStringList hints);

private:
    void showNextHint();

    QStringList m_hintsStack;
};

} // namespace kivo
