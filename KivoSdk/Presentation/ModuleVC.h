#pragma once

#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

/// One block of a screen that is put together from several.
class ModuleVC : public ViewController {
public:
    /// The screen that holds the block.
    ContentVC* contentVC() const { return qobject_cast<ContentVC*>(parentController()); }
};

} // namespace kivo
