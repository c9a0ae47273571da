#pragma once

#include "Platform/View/StackView.h"

namespace kivo {

/// Three small dots in a row.
class DotsAnimatedView final : public StackView {
    Q_OBJECT

public:
    DotsAnimatedView();
};

} // namespace kivo
