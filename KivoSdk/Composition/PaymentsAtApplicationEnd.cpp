#include "KivoSdk/Composition/PaymentsAtApplicationEnd.h"

#include "KivoSdk/Composition/GuiThreadCheck.h"
#include "KivoSdk/Composition/KWPayService.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Platform/Support/Diagnostics.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// The merchant hears of the open payment now, while this is still the GUI thread of a living application,
/// since the merchant's completion may call the SDK.
void closeOpenPayment(EndMoment /*moment*/)
{
    try {
        if (auto* service = KWPayService::instance())
            service->closeAtOnce();
    } catch (...) {
        qCCritical(diagnostics) << "The open payment could not be closed as its application ended.";
    }
}

void refuseHandOvers(EndMoment /*moment*/)
{
    forgetGuiThread();
}

} // namespace

void joinApplicationEnd(QCoreApplication* application)
{
    setEndStep(EndStep::closePayment, &closeOpenPayment);
    setEndStep(EndStep::refuseHandOvers, &refuseHandOvers);
    watchApplicationEnd(application);
}

std::optional<QString> refusalAtApplicationEnd(QStringView entry)
{
    std::optional<QString> reason;
    switch (applicationPhase()) {
    case ApplicationPhase::runs:
        // So the payment is closed before whatever the application's other routines of its end take down,
        // those that the host added since among them.
        keepEndFirst();
        return std::nullopt;
    case ApplicationPhase::quits:
        reason = u"%1 was called after the application's event loop had returned, and did nothing. Pay while "
                 u"the application's event loop runs."_s.arg(entry);
        break;
    case ApplicationPhase::ends:
        reason = u"%1 was called while the application ended, and did nothing. Pay in an application that "
                 u"runs."_s.arg(entry);
        break;
    }
    qCWarning(diagnostics).noquote() << *reason;
    return reason;
}

} // namespace kivo
