#include "Sandbox/Demo/World.h"

#include "KivoSdk/Resources/Settings.h"

namespace kivo::sandbox {

World::World(const QString& returnUrl)
    : shop(bank, customer, returnUrl)
{
    Settings::install(Settings::parse(QByteArray::fromStdString(bank.settingsJson())));
}

} // namespace kivo::sandbox
