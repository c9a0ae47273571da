#pragma once

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/DesignSystem/Painting.h"

namespace kivo {

enum class DefaultButtonAppearance { full, clear, cancel, info, blackBack, orangeBack };

/// The standard rounded button with a title.
class DefaultButton : public ActionButton {
    Q_OBJECT

public:
    static constexpr int standardHeight = 60;

    explicit DefaultButton(DefaultButtonAppearance scheme, const QString& title = {}, Action action = {});

    DefaultButtonAppearance scheme() const { return m_scheme; }

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool isSelected);

    QSize sizeHint() const override;

protected:
    ColorAsset background() const override { return colors().background; }
    /// Every standard button has the same shape, whatever radius a screen asks for.
    double paintedCornerRadius() const override { return standardCornerRadius; }
    void paintContent(QPainter& painter) override;

private:
    struct Colors {
        ColorAsset background;
        ColorAsset title;
    };

    Colors colors() const;

    DefaultButtonAppearance m_scheme;
    bool m_isSelected = false;
};

} // namespace kivo
