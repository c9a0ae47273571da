#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"

namespace kivo {

/// A small button that also takes the clicks around it which nothing else in its parent wants.
class ExpendedButton final : public ActionButton {
    Q_OBJECT

public:
    static constexpr int reach = 25;

    explicit ExpendedButton(QWidget* parent);

private:
    bool hitButton(const QPoint& position) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kivo
