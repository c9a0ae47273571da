/*
 * Creates the parts of a feature cell and fills them from a model, leaving their placement to
 * subclasses. The cell and its switch carry the same checked state, and both get it from
 * `configure`. A click on the switch is turned into a click on the cell, so there is one action to
 * handle, and the state changes only when the cell is configured again.
 */
#include "KivoSdk/DesignSystem/PaymentFeatureCell.h"

#include "KivoSdk/DesignSystem/DefaultSwitch.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"

namespace kivo {

namespace {
constexpr QSize pictureSize(36, 36);
constexpr QSize switchSize(40, 24);
constexpr double kern = -0.4;
} // namespace

PaymentFeatureCell::PaymentFeatureCell(int lines)
    : m_iconView(new RemoteImageView)
    , m_titleLabel(new Label({.font = Fonts::textMedium15, .lines = lines, .kern = kern}))
    , m_subtitleLabel(new Label(
          {.font = Fonts::textMedium13, .color = Asset::Palette::grayPrimary, .lines = lines, .kern = kern}))
    , m_switchControl(new DefaultSwitch)
{
    setBackground(Asset::Palette::white);
    m_iconView->setFixedSize(pictureSize);
    m_switchControl->setFixedSize(switchSize);
    // Keeps the Tab key from making a second stop inside the cell.
    m_switchControl->setFocusPolicy(Qt::NoFocus);
    m_switchControl->addAction([this] {
        // The switch goes back to the cell's state before the click is passed on. In the other
        // order it could overwrite a state that the action had just configured.
        m_switchControl->setChecked(isChecked());
        click();
    });
}

void PaymentFeatureCell::configure(const PaymentFeatureModel& model)
{
    m_titleLabel->setText(model.title.value_or(QString()));
    m_subtitleLabel->setText(model.subTitle.value_or(QString()));
    setAccessibleName(m_titleLabel->text());
    setAccessibleDescription(m_subtitleLabel->text());

    // With neither an address nor an image the empty asset is set, so the picture of an earlier
    // model does not stay.
    if (model.iconViewURL)
        m_iconView->setImageFrom(model.iconViewURL);
    else
        m_iconView->setImage(model.iconView.value_or(ImageAsset()));

    const auto settings = model.switchSettings.value_or(PaymentFeatureModel::SwitchSettingModel());
    // Comes before `setChecked`, which a Qt button ignores while it is not checkable.
    setCheckable(model.switchSettings.has_value());
    setChecked(settings.switchOn);
    m_switchControl->setChecked(settings.switchOn);
    m_switchControl->setAccessibleName(m_titleLabel->text());
    // With interactions off the switch stays visible, but a mouse click passes through it to the
    // cell.
    m_switchControl->setAttribute(Qt::WA_TransparentForMouseEvents, !settings.interactionsEnabled);
    m_switchControl->setVisible(model.switchSettings.has_value());
}

} // namespace kivo
