/*
 * Puts one link's question to the customer and passes the answer to the bank. The link's path
 * decides once whether this is an invoice or a sign-in, and the text and both answers follow that
 * flag. Both buttons end in `closeWith`, which keeps the return URL, if there is one, and closes
 * the window; `closeEvent` then reports it. Closing the window by other means reports no URL and
 * tells the bank nothing.
 */
#include "Sandbox/BankApp/BankAppWindow.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace kivo::sandbox {

namespace {

constexpr auto look = R"(
    QWidget { background: #10332A; color: white; font: 15px Inter; }
    #title { font-size: 22px; font-weight: 600; }
    QPushButton { border: 2px solid transparent; border-radius: 14px; padding: 14px; font-weight: 600; outline: 0; }
    QPushButton:focus { border-color: #7FD6B2; }
    #approve { background: white; color: #10332A; }
)";

QString question(const std::optional<Order>& order, bool isInvoice)
{
    if (!order)
        return u"Настоящее приложение банка открыло бы здесь нужный раздел."_s;
    // The amount is in minor units: 150050 is shown as "1 500,50".
    const auto amount = QLocale(QLocale::Russian).toString(double(order->amount) / 100, 'f', 2);
    const auto pattern = isInvoice ? u"Списать %1 руб. за заказ № %2?"_s
                                   : u"Магазин просит подтвердить, что это вы. Заказ № %2 на %1 руб."_s;
    // Both places are filled in one pass, so a "%1" within the order's number would stay as it is.
    return pattern.arg(amount, QString::fromStdString(order->number));
}

} // namespace

BankAppWindow::BankAppWindow(BankAppBackend& bank, const QUrl& link, Finished finished)
    : m_bank(bank)
    , m_link(link.toEncoded().toStdString())
    , m_isInvoice(link.path().contains(u"/invoicing/"))
    , m_finished(std::move(finished))
{
    setWindowTitle(u"Норвбанк (песочница)"_s);
    setStyleSheet(QString::fromUtf8(look));
    resize(340, 340);

    // The labels and buttons are made without a parent. Adding them to this layout makes them
    // children of the window, which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 28, 24, 16);

    auto* title = new QLabel(windowTitle());
    title->setObjectName(u"title"_s);
    auto* text = new QLabel(question(bank.orderOfLink(m_link), m_isInvoice));
    text->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(text, 1);

    auto* approveButton = new QPushButton(approveTitle.toString());
    approveButton->setObjectName(u"approve"_s);
    auto* declineButton = new QPushButton(declineTitle.toString());
    connect(approveButton, &QPushButton::clicked, this, &BankAppWindow::approve);
    connect(declineButton, &QPushButton::clicked, this, &BankAppWindow::decline);
    layout->addWidget(approveButton);
    layout->addWidget(declineButton);
}

void BankAppWindow::approve()
{
    if (m_isInvoice)
        m_bank.payInvoice(m_link);
    closeWith(m_isInvoice ? std::nullopt : m_bank.approveSignIn(m_link));
}

void BankAppWindow::decline()
{
    // Declining an invoice sends nothing to the bank; the window just closes.
    closeWith(m_isInvoice ? std::nullopt : m_bank.declineSignIn(m_link));
}

void BankAppWindow::closeWith(const std::optional<std::string>& returnUrl)
{
    // Stored before `close`, which runs `closeEvent` before it returns.
    if (returnUrl)
        m_returnUrl = QUrl::fromEncoded(QByteArray::fromStdString(*returnUrl));
    close();
}

void BankAppWindow::closeEvent(QCloseEvent*)
{
    // A window can get more than one close event. The callback is taken out before it runs, so a
    // second event, even one caused by the callback itself, finds none.
    if (const auto finished = std::exchange(m_finished, nullptr))
        finished(m_returnUrl);
}

} // namespace kivo::sandbox
