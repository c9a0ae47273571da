#pragma once

#include <KivoSdk/KWPButton.h>
#include <KivoSdk/KivoState.h>

#include <QLabel>
#include <QWidget>

#include <functional>

/// A shop with one order in its basket.
class ShopWindow final : public QWidget {
public:
    ShopWindow();

    /// The amount is in kopecks.
    void setOrder(const QString& number, qint64 amount);

    /// Runs when the customer wants to pay. The button then rests until `showOutcome`.
    void setPayAction(std::function<void()> action);
    void showOutcome(kivo::KivoState state, const QString& description);

private:
    QLabel* m_orderNumber;
    QLabel* m_total;
    QLabel* m_status;
    kivo::KWPButton* m_payButton;
};

const char* stateName(kivo::KivoState state);
