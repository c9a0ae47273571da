#pragma once

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/LinkedText.h"

#include <functional>
#include <vector>

namespace kivo {

class ActionButton;

/// A label with links. An invisible button lies over each, so the keyboard and screen readers reach it too.
class LinkLabel final : public Label {
    Q_OBJECT

public:
    explicit LinkLabel(const LabelStyle& style = {.lines = 0});

    /// See `LinkedText` for the markup. A text set with `setText` has no links.
    void setLinkedText(const QString& markup, ColorAsset linkColor = Asset::Palette::greenText);

    std::function<void(const QString& link, const QString& text)> linkTapped;

protected:
    QList<QTextLayout::FormatRange> formats() const override;
    void textDidChange() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();
    ActionButton* buttonAt(std::size_t index);

    LinkedText m_linkedText;
    ColorAsset m_linkColor;
    std::vector<ActionButton*> m_buttons;
};

} // namespace kivo
