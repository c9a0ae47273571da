#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"
#include "Platform/Async/Wait.h"

#include <QPointer>

#include <memory>

namespace kivo {

class PartPayVC;

/// Takes the customer's yes or no to instalments. The opener reads it from the service.
class PartPayPresenter final {
public:
    PartPayPresenter(Answer<> partPaySelected, std::shared_ptr<PartPayService> partPayService,
                     std::shared_ptr<AnalyticsManager> analytics);

    void viewDidLoad(PartPayVC* view);
    void acceptTapped();
    void cancelTapped();

private:
    enum class Choice { accepted, declined };

    void finish(Choice choice);

    Answer<> m_partPaySelected;
    std::shared_ptr<PartPayService> m_partPayService;
    std::shared_ptr<AnalyticsManager> m_analytics;
    QPointer<PartPayVC> m_view;
};

} // namespace kivo
