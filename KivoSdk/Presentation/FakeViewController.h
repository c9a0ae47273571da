#pragma once

#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Wait.h"
#include "Platform/Time/Timer.h"

namespace kivo {

/// Stands in for the bank's app in the test environment: says so for two seconds, answers, and leaves.
class FakeViewController final : public ContentVC {
public:
    explicit FakeViewController(Answer<> completion);

    double heightShare() const override { return standardHeightShare; }
    ImageAsset backgroundImage() const override { return {}; }

private:
    void viewDidLoad() override;

    Answer<> m_completion;
    Timer m_timer;
};

} // namespace kivo
