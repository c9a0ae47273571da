/*
 * Shows payment features as tappable cells and reports a tap by the cell's index. New models
 * either update the existing cells or, when their number changes, rebuild them along with the row
 * that holds them. Tile sizes depend on the grid's width and are worked out again after each model
 * change and each resize.
 */
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureGrid.h"

#include "KivoSdk/DesignSystem/BlockPaymentFeatureCell.h"
#include "KivoSdk/DesignSystem/CompactCollectionView.h"
#include "KivoSdk/DesignSystem/SquarePaymentFeatureCell.h"

namespace kivo {

namespace {

constexpr QMargins insets(16, 0, 16, 8);
constexpr int gapInPair = 8;
constexpr int gapWhenScrolling = 10;
constexpr std::size_t mostTilesAbreast = 2;

} // namespace

PaymentFeatureGrid::PaymentFeatureGrid(Selection didSelect)
    : StackView(Qt::Vertical)
    , m_didSelect(std::move(didSelect))
{
}

void PaymentFeatureGrid::setModels(std::vector<PaymentFeatureModel> models)
{
    if (models == m_models)
        return;
    m_models = std::move(models);
    // The kind of cell and of row depends on the number alone, so an equal number means the
    // present cells still fit. Going from one model to two swaps the block cell for two square
    // ones.
    if (m_cells.size() != m_models.size())
        makeCells();
    for (std::size_t index = 0; index < m_cells.size(); ++index)
        m_cells[index]->configure(m_models[index]);
    // Has to follow the new models even if the cells were kept, since a scrolling tile's width
    // comes from its model.
    sizeTiles();
}

void PaymentFeatureGrid::resizeEvent(QResizeEvent* event)
{
    StackView::resizeEvent(event);
    sizeTiles();
}

void PaymentFeatureGrid::makeCells()
{
    clear();
    m_cells.clear();
    for (std::size_t index = 0; index < m_models.size(); ++index) {
        if (m_models.size() == 1)
            m_cells.push_back(new BlockPaymentFeatureCell);
        else
            m_cells.push_back(new SquarePaymentFeatureCell);
        // The index stays valid because cells and models always match in number and order once
        // setModels is done.
        m_cells.back()->addAction([this, index] { m_didSelect(index); });
    }
    if (!m_cells.empty())
        add(makeRow());
}

QWidget* PaymentFeatureGrid::makeRow() const
{
    // Three or more cells go into a scrolling row with a gap of 10; two or fewer share a plain row
    // with a gap of 8.
    if (m_cells.size() > mostTilesAbreast) {
        auto* row =
            new CompactCollectionView(CompactCollectionView::Scrolling::continuous, gapWhenScrolling, insets);
        row->setCells({m_cells.begin(), m_cells.end()});
        return row;
    }

    auto* row = new StackView(Qt::Horizontal, gapInPair);
    row->box()->setContentsMargins(insets);
    for (auto* cell : m_cells) {
        // The shares are equal whatever the texts ask for.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->box()->addWidget(cell, 1);
    }
    return row;
}

void PaymentFeatureGrid::sizeTiles()
{
    // A single cell already spans the row, so only two or more are sized as tiles.
    if (m_cells.size() < 2)
        return;

    // Long texts make a tile taller than a square, never shorter.
    const int side = *SquarePaymentFeatureCell::tileWidth(PaymentFeatureWidth::square, width());
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        m_cells[index]->setMinimumHeight(side);
        // Fixed widths are for the scrolling row only; a pair gets its widths from the equal
        // stretch shares. A model whose width yields no value falls back to the square's side.
        if (m_cells.size() > mostTilesAbreast) {
            m_cells[index]->setFixedWidth(
                SquarePaymentFeatureCell::tileWidth(m_models[index].width, width()).value_or(side));
        }
    }
}

} // namespace kivo
