#pragma once

#include "Platform/View/View.h"

#include <QString>

namespace kivo {

struct PartCellModel {
    QString title;
    QString cost;
    bool isFirst = false;
    bool isLast = false;
};

/// One instalment: a point on the schedule's line, its day and its amount.
class PartCell final : public View {
public:
    explicit PartCell(PartCellModel model);

private:
    void paintEvent(QPaintEvent* event) override;

    PartCellModel m_model;
};

} // namespace kivo
