#pragma once

#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

/// One block of a screen that is put together from several.
class ModuleVC : public ViewController {
public:
    /// The screen that holds the block.
    ContentVC* contentVC() const { return qobject_cast<ContentVC*>(parentController()); }

    /// That screen's name, under which the block's events are reported.
    AnlyticsViewName analyticsName() const
    {
        return contentVC() ? contentVC()->analyticsName() : AnlyticsViewName::None;
    }
};

} // namespace kivo
