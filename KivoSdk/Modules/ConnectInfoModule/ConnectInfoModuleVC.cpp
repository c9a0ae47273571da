/*
 * Shows one text across the module, tied to its top and bottom so that the label's height sets the
 * module's height.
 */
#include "KivoSdk/Modules/ConnectInfoModule/ConnectInfoModuleVC.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "Platform/View/Placement.h"

namespace kivo {

ConnectInfoModuleVC::ConnectInfoModuleVC(QString text)
    : m_text(std::move(text))
{
}

void ConnectInfoModuleVC::viewDidLoad()
{
    place(new Label({.font = Fonts::textSemibold32, .lines = 0}, m_text), view()).top().sides(32).bottom(32);
}

} // namespace kivo
