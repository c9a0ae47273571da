#pragma once

#include "Platform/View/ScrollView.h"
#include "Platform/View/StackView.h"

#include <vector>

namespace kivo {

/// A column of rows, as tall as they are but at most 0.7 of the window. The rest scrolls. Lists here are
/// short, so a row is a widget of its own: an `ActionButton` if it can be chosen.
class ContentTableView final : public ScrollView {
    Q_OBJECT

public:
    explicit ContentTableView(int rowSpacing = 0, QMargins insets = {});

    /// The rows before are deleted later, so one of them may be the caller.
    void setRows(const std::vector<QWidget*>& rows);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ContentTableView(StackView* rows, QMargins insets);

    int maxTableViewHeight() const;

    StackView* m_rows;
};

} // namespace kivo
