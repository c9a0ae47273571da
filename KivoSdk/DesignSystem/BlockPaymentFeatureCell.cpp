/*
 * Arranges the inherited icon, labels and switch in one row inside an even margin.
 */
#include "KivoSdk/DesignSystem/BlockPaymentFeatureCell.h"

#include "KivoSdk/DesignSystem/DefaultSwitch.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {
constexpr int margin = 16;
}

BlockPaymentFeatureCell::BlockPaymentFeatureCell()
    : PaymentFeatureCell(1)
{
    auto* infoStack = new StackView(Qt::Vertical, 4, {m_titleLabel, m_subtitleLabel});
    auto* row = new StackView(Qt::Horizontal, margin, {m_iconView, infoStack, m_switchControl});
    // The texts take the spare width, which keeps the switch at the far edge.
    row->box()->setStretchFactor(infoStack, 1);
    place(row, this).pinEdges({margin, margin, margin, margin});
    // While hidden, the switch takes no room in the row.
    m_switchControl->hide();
}

} // namespace kivo
