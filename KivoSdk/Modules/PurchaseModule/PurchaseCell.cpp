#include "KivoSdk/Modules/PurchaseModule/PurchaseCell.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

#include <QFontMetrics>

namespace kivo {

namespace {

constexpr LabelStyle costStyle{.font = Fonts::textSemibold32};
constexpr LabelStyle noteStyle{.font = Fonts::textMedium13, .color = Asset::Palette::grayPrimary};

class StruckLabel final : public Label {
public:
    using Label::Label;

private:
    QList<QTextLayout::FormatRange> formats() const override
    {
        QTextCharFormat format;
        format.setFontStrikeOut(true);
        return {{0, static_cast<int>(text().size()), format}};
    }
};

QWidget* makeCostLine(const PurchaseModel& model)
{
    auto* line = new StackView(Qt::Horizontal, 8, {new Label(costStyle, model.title)});
    if (model.oldSumm) {
        auto* oldSumm = new StruckLabel(noteStyle, *model.oldSumm);
        const int toBaseline =
            QFontMetrics(costStyle.font).descent() - QFontMetrics(noteStyle.font).descent();
        oldSumm->setContentsMargins(0, 0, 0, toBaseline);
        line->add(oldSumm, Qt::AlignBottom);
    }
    line->box()->addStretch();
    return line;
}

} // namespace

PurchaseCell::PurchaseCell(const PurchaseModel& model)
{
    auto* purchaseInfoStack = new StackView(Qt::Vertical, 0, {makeCostLine(model)});
    if (model.subTitle)
        purchaseInfoStack->add(new Label(noteStyle, *model.subTitle));
    purchaseInfoStack->box()->addStretch();
    place(purchaseInfoStack, this).pinEdges();
}

} // namespace kivo
