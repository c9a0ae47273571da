/*
 * Declares the code entry screen. The presenter drives it through the public methods, which need
 * viewDidLoad to have run, since the widget pointers are null until then.
 */
#pragma once

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/SmsCodeView.h"
#include "KivoSdk/Modules/Otp/OtpPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class OtpVC final : public ContentVC {
public:
    OtpVC(std::shared_ptr<OtpPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    void render(OtpViewState state);
    void setTitle(const QString& title) { m_titleLabel->setText(title); }
    void setResendTitle(const QString& title);

    /// An empty text hides the line.
    void setError(const QString& text);
    // The default grey is used for a resend; render passes red after a refused code.
    void clearCode(ColorAsset bulletColor = Asset::Palette::grayPrimary);

    /// Takes the loading view away and gives the field the keyboard.
    void resumeTyping();

private:
    void viewDidLoad() override;
    void viewDidAppear() override;

    void makeCodeField();
    QWidget* makeActionStack();
    bool hasWholeCode() const;
    void submit();

    // Running tasks get a shared pointer to the presenter as well, so it can outlive this screen;
    // that is why it checks its view after waiting.
    std::shared_ptr<OtpPresenter> m_presenter;
    Label* m_titleLabel = nullptr;
    SmsCodeView* m_codeField = nullptr;
    Label* m_errorLabel = nullptr;
    ActionButton* m_resendButton = nullptr;
    Label* m_resendLabel = nullptr;
    DefaultButton* m_nextButton = nullptr;
};

} // namespace kivo
