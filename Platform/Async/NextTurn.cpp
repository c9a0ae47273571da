#include "Platform/Async/NextTurn.h"

#include <QCoreApplication>

namespace kivo {

void onNextTurn(std::function<void()> action)
{
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(action), Qt::QueuedConnection);
}

} // namespace kivo
