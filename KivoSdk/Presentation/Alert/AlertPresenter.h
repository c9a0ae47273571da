#pragma once

#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Presentation/Alert/AlertViewModel.h"
#include "Platform/Async/Wait.h"

#include <QPointer>

#include <memory>

namespace kivo {

class AlertVC;

class AlertPresenter final : public std::enable_shared_from_this<AlertPresenter> {
public:
    AlertPresenter(AlertViewModel model, QString localSessionId, Answer<AlertResult> answer,
                   std::shared_ptr<SDKManager> sdkManager);

    const AlertViewModel& model() const { return m_model; }
    const QString& localSessionId() const { return m_localSessionId; }

    /// An alert without buttons answers `cancel` by itself a few seconds later.
    void viewDidLoad(AlertVC* view);

    /// Only the approving button of a failure answers `approve`, after the alert has left. The first tap
    /// wins.
    void didTap(const AlertButtonModel& button);

private:
    Task<> giveFeedback();
    Task<> closeByItself();

    AlertViewModel m_model;
    QString m_localSessionId;
    Answer<AlertResult> m_answer;
    std::shared_ptr<SDKManager> m_sdkManager;
    QPointer<AlertVC> m_view;
    bool m_wasTapped = false;
};

} // namespace kivo
