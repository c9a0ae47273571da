#pragma once

#include "KivoSdk/DesignSystem/PaymentFeatureModel.h"
#include "Platform/View/StackView.h"

#include <functional>
#include <vector>

namespace kivo {

class PaymentFeatureCell;

/// Lays features out by their number: one is a row across the sheet, two share its width, and more scroll
/// sideways. Without any it takes no room.
class PaymentFeatureGrid final : public StackView {
public:
    using Selection = std::function<void(std::size_t index)>;

    explicit PaymentFeatureGrid(Selection didSelect);

    /// While the number stays the same so do the cells, so a switch slides and the keyboard keeps its place.
    void setModels(std::vector<PaymentFeatureModel> models);

private:
    void resizeEvent(QResizeEvent* event) override;

    void makeCells();
    QWidget* makeRow() const;
    void sizeTiles();

    Selection m_didSelect;
    std::vector<PaymentFeatureModel> m_models;
    std::vector<PaymentFeatureCell*> m_cells;
};

} // namespace kivo
