#pragma once

#include "KivoSdk/Modules/BankAppPicker/BankAppPickerPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class ContentTableView;

class BankAppPickerVC final : public ContentVC {
public:
    BankAppPickerVC(std::shared_ptr<BankAppPickerPresenter> presenter,
                    std::shared_ptr<AnalyticsManager> analytics);

    void reload();

private:
    void viewDidLoad() override;

    /// Counts the taps on the title, which is how the bank's testers reach the beta apps.
    bool eventFilter(QObject* title, QEvent* event) override;

    std::shared_ptr<BankAppPickerPresenter> m_presenter;
    ContentTableView* m_tableView = nullptr;
    int m_tapCounter = 0;
};

} // namespace kivo
