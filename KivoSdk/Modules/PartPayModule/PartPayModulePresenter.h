#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Modules/PartPayModule/PartCell.h"
#include "KivoSdk/Modules/PartPayModule/PartPayModuleRouter.h"
#include "KivoSdk/Presentation/ModuleVC.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace kivo {

/// What the block shows of a plan. Whatever the plan lacks is empty.
struct PartPayModel {
    QString title;
    std::optional<qint64> commission;
    std::vector<PartCellModel> parts;
    QString total;
    /// With link tags.
    QString agreement;
    bool isAgreementAccepted = true;
};

/// The schedule of instalments and the customer's consent to their terms.
class PartPayModulePresenter final {
public:
    PartPayModulePresenter(PartPayModuleRouter router, std::shared_ptr<AnalyticsManager> analytics,
                           std::shared_ptr<PartPayService> partPayService);

    PartPayModel model() const;

    void viewDidLoad(ModuleVC* view);
    void checkTapped(bool isAccepted);
    void linkTapped(const QString& link);

private:
    void reportTouch(const QString& name) const;

    PartPayModuleRouter m_router;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<PartPayService> m_partPayService;
    QPointer<ModuleVC> m_view;
};

} // namespace kivo
