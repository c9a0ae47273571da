/*
 * Shows one order with a pay button and the outcome of the last attempt. `setOrder` fills the
 * labels and readies the button, a tap disables it and runs the pay action, and `showOutcome`
 * decides whether the customer may try again. The window knows nothing of how the payment is made;
 * the caller supplies the action and reports back.
 */
#include "ShopWindow.h"

#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* makeLabel(const QString& text, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    // Order numbers and descriptions come from outside, and must not be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Falls back to the label's own family where Inter is not installed.
    QFont font({"Inter", label->font().family()});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

/// What the shop sells.
class LampPicture final : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);

        QRadialGradient glow(QRectF(rect()).center(), height() * 0.75);
        glow.setColorAt(0, QColor(0xFF, 0xE2, 0xA8));
        glow.setColorAt(1, QColor(0xE8, 0x9A, 0x52));
        painter.setBrush(glow);
        painter.drawRoundedRect(rect(), 20, 20);

        painter.translate(QRectF(rect()).center());
        // The lamp is drawn in units of a 200th of the height around the centre, so it grows with
        // the widget: at 320 pixels the scale is 1.6 and the 60-unit stem is 96 pixels long.
        painter.scale(height() / 200.0, height() / 200.0);
        painter.setBrush(QColor(0x5B, 0x3A, 0x24));
        painter.drawRect(-3, -5, 6, 60);
        painter.drawRoundedRect(-30, 52, 60, 10, 5, 5);
        painter.setBrush(QColor(0xFF, 0xFA, 0xEE));
        painter.drawPolygon(QPolygon({{-26, -62}, {26, -62}, {46, 0}, {-46, 0}}));
    }
};

} // namespace

ShopWindow::ShopWindow()
    : m_orderNumber(makeLabel({}, 13))
    , m_total(makeLabel({}, 24, QFont::DemiBold))
    , m_status(makeLabel({}, 14))
    , m_payButton(new kivo::KWPButton)
{
    setWindowTitle("Тёплый свет");
    resize(430, 820);

    auto* picture = new LampPicture;
    picture->setMinimumHeight(120);
    picture->setMaximumHeight(320);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 28, 24, 36);
    layout->setSpacing(8);
    layout->addWidget(makeLabel(windowTitle(), 26, QFont::Bold));
    layout->addWidget(m_orderNumber);
    layout->addSpacing(12);
    // Spare height is shared four to one between the picture and the stretch below, until the
    // picture reaches its maximum.
    layout->addWidget(picture, 4);
    layout->addSpacing(12);
    layout->addWidget(makeLabel("Настольная лампа «Маяк»", 17, QFont::Medium));
    layout->addWidget(m_total);
    layout->addStretch(1);
    layout->addWidget(m_status);
    layout->addSpacing(8);
    layout->addWidget(m_payButton);
}

void ShopWindow::setOrder(const QString& number, qint64 amount)
{
    m_orderNumber->setText("Заказ № " + number);
    // Kopecks become roubles here: 150000 is shown as 1500 with two decimals, in Russian notation.
    m_total->setText(QLocale(QLocale::Russian).toString(double(amount) / 100, 'f', 2) + " руб.");
    m_status->clear();
    m_payButton->setEnabled(true);
}

void ShopWindow::setPayAction(std::function<void()> action)
{
    m_payButton->setTapAction([this, action = std::move(action)] {
        // Disabled before the action runs, so that a second tap cannot start another payment and
        // an outcome reported from within the action is not overwritten.
        m_payButton->setEnabled(false);
        m_status->clear();
        action();
    });
}

void ShopWindow::showOutcome(kivo::KivoState state, const QString& description)
{
    // After `waiting` the customer may have paid, so the shop asks its server and offers no second attempt.
    m_payButton->setEnabled(state == kivo::KivoState::cancelled || state == kivo::KivoState::error);
    m_status->setText(QString("%1: %2").arg(stateName(state), description));
}

const char* stateName(kivo::KivoState state)
{
    // Indexed by the number of the state, so the names must keep the order of the enum, and a new
    // state needs a name here.
    constexpr const char* names[] = {"success", "waiting", "cancelled", "error"};
    return names[static_cast<int>(state)];
}
