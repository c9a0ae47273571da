#pragma once

#include "Platform/View/StackView.h"

#include <vector>

namespace kivo {

class PanelView;

/// A bar for each instalment. The one in view is green.
class LevelsView final : public StackView {
public:
    explicit LevelsView(int levelsCount);

    /// An index beyond the last bar changes nothing.
    void setActiveLevel(int index);

private:
    std::vector<PanelView*> m_marks;
};

} // namespace kivo
