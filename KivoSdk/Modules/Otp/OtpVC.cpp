/*
 * Builds the code entry screen and turns the presenter's states into what the customer sees. Edits
 * and taps go to the presenter, which answers through methods such as render, setError and
 * resumeTyping. Submitting is possible only while the field holds a whole code, whether it comes
 * from the button or the return key.
 */
#include "KivoSdk/Modules/Otp/OtpVC.h"

#include "KivoSdk/Presentation/KeyboardSpacer.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr auto errorFadeTime = 250ms;

} // namespace

OtpVC::OtpVC(std::shared_ptr<OtpPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::OTPView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void OtpVC::render(OtpViewState state)
{
    // The resend link keeps its look here, because its countdown runs on regardless of a refused
    // code.
    if (state == OtpViewState::error) {
        clearCode(Asset::Palette::red);
        return;
    }
    const bool isReady = state == OtpViewState::ready;
    m_resendButton->setEnabled(isReady);
    m_resendLabel->setTextColor(isReady ? Asset::Palette::greenText : Asset::Palette::grayPrimary);
}

void OtpVC::setResendTitle(const QString& title)
{
    m_resendLabel->setText(title);
    // The visible title is a separate label placed in the button, so the button itself needs the
    // text as its accessible name.
    m_resendButton->setAccessibleName(title);
}

void OtpVC::setError(const QString& text)
{
    m_errorLabel->setText(text);
    m_errorLabel->setVisible(!text.isEmpty());
    // Back to transparent first, so that a new text fades in even when the line was already
    // visible.
    setOpacity(m_errorLabel, 0);
    fade(m_errorLabel, 1, {.duration = errorFadeTime});
}

void OtpVC::clearCode(ColorAsset bulletColor)
{
    m_codeField->clear(bulletColor);
}

void OtpVC::resumeTyping()
{
    hideLoading();
    m_codeField->setFocus();
}

void OtpVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    m_titleLabel = new Label({.font = Fonts::textMedium15, .alignment = Qt::AlignHCenter, .lines = 0});
    makeCodeField();
    auto* actionStack = makeActionStack();
    m_nextButton =
        new DefaultButton(DefaultButtonAppearance::full, L10n::Otp::nextButtonTitle(), [this] { submit(); });
    // textChanged reports only changes, so the state for the still empty field is set by hand.
    m_nextButton->setEnabled(false);
    auto* backButton = new DefaultButton(DefaultButtonAppearance::clear, L10n::Common::cancelPayTitle(),
                                         [this] { m_presenter->back(); });

    place(m_titleLabel, view()).top(60).sides(16);
    place(m_codeField, view()).below(m_titleLabel, 16).sides(16).height(72);
    // At least 56 high: an error that wraps over several lines makes the stack grow and moves the
    // buttons down.
    place(actionStack, view()).below(m_codeField, 16).sides(16).height(56, Relation::greaterThanOrEqual);
    place(m_nextButton, view()).below(actionStack, 40).sides(16).height(DefaultButton::standardHeight);
    place(backButton, view()).below(m_nextButton, 8).sides(16).height(DefaultButton::standardHeight);
    place(new KeyboardSpacer, view()).below(backButton).sides().bottom();

    // Must stay last, because the presenter at once calls render, setResendTitle and setTitle,
    // which use the widgets made above.
    m_presenter->viewDidLoad(this);
}

void OtpVC::viewDidAppear()
{
    ContentVC::viewDidAppear();
    m_codeField->setFocus();
}

void OtpVC::makeCodeField()
{
    m_codeField = new SmsCodeView;
    m_codeField->textFieldDidChangeAction = [this] { m_presenter->codeDidChange(); };
    // The next button is created after this connection. The lambda reads the pointer when the text
    // changes, so the field must not be filled before the button exists.
    connect(m_codeField, &QLineEdit::textChanged, this, [this] { m_nextButton->setEnabled(hasWholeCode()); });
    connect(m_codeField, &QLineEdit::returnPressed, this, &OtpVC::submit);
}

QWidget* OtpVC::makeActionStack()
{
    m_errorLabel = new Label({.font = Fonts::textMedium14,
                              .color = Asset::Palette::red,
                              .alignment = Qt::AlignHCenter,
                              .lines = 0});
    m_resendButton = new ActionButton;
    m_resendButton->addAction([this] { m_presenter->resendCode(); });
    m_resendLabel = new Label({.font = Fonts::textMedium14, .alignment = Qt::AlignHCenter});
    place(m_resendLabel, m_resendButton).pinEdges({8, 4, 8, 4});

    auto* stack = new StackView(Qt::Vertical, 10, {m_errorLabel});
    stack->add(m_resendButton, Qt::AlignHCenter);
    // Hidden until setError gets a text.
    m_errorLabel->hide();
    return stack;
}

bool OtpVC::hasWholeCode() const
{
    return m_codeField->holdsWholeCode();
}

// The return key arrives here even while the next button is disabled, so the code is checked
// again.
void OtpVC::submit()
{
    if (hasWholeCode())
        m_presenter->confirm(m_codeField->text());
}

} // namespace kivo
