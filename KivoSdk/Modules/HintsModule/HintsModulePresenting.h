#pragma once

namespace kivo {

class HintsStackView;

/// Decides what the hints say. That depends on the mode of the payment screen.
class HintsModulePresenting {
public:
    virtual ~HintsModulePresenting() = default;

    virtual void viewDidLoad(HintsStackView* view) = 0;
};

} // namespace kivo
