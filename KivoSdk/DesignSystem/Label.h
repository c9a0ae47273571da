#pragma once

#include "KivoSdk/DesignSystem/Asset.h"
#include "KivoSdk/DesignSystem/Fonts.h"
#include "KivoSdk/DesignSystem/TextBlock.h"
#include "Platform/View/View.h"

#include <optional>

namespace kivo {

struct LabelStyle {
    Font font = Fonts::textRegular15;
    ColorAsset color = Asset::Palette::blackPrimory;
    /// Text is centred vertically unless this says otherwise.
    Qt::Alignment alignment = Qt::AlignLeft;
    /// The last line is elided. 0 means no limit.
    int lines = 1;
    double kern = 0;
    double lineHeightMultiple = 1;
    /// `ElideMiddle` keeps an end that matters, such as a card's last digits.
    Qt::TextElideMode elision = Qt::ElideRight;
};

/// Plain text, never markup, so it is safe for what the gateway sends. An empty label takes no room.
///
///     new Label({.font = Fonts::textMedium13, .color = Asset::Palette::grayPrimary, .lines = 0}, text)
class Label : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Label(const LabelStyle& style = {}, const QString& text = {});

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    const LabelStyle& labelStyle() const { return m_style; }
    void setLabelStyle(const LabelStyle& style);

    ColorAsset textColor() const { return m_style.color; }
    void setTextColor(ColorAsset color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    /// The text as it is drawn at the present size, and where.
    const TextBlock& block() const;
    QPoint blockOrigin() const;

    virtual QList<QTextLayout::FormatRange> formats() const { return {}; }
    virtual void textDidChange();

    void paintEvent(QPaintEvent* event) override;

private:
    TextBlock::Style blockStyle() const;

    // A widget's own font and palette are the host's to change, so neither is used.
    LabelStyle m_style;
    QString m_text;
    mutable std::optional<QSize> m_naturalSize;
    mutable std::optional<TextBlock> m_block;
    mutable int m_blockWidth = 0;
};

/// A label with a margin at its sides. `setContentsMargins` changes it.
class PaddingLabel final : public Label {
    Q_OBJECT

public:
    explicit PaddingLabel(const LabelStyle& style = {}, const QString& text = {});
};

} // namespace kivo
