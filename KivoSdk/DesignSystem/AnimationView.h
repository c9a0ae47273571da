#pragma once

#include "KivoSdk/DesignSystem/Appearance.h"
#include "Platform/View/VectorAnimationView.h"

namespace kivo {

/// Plays an animation of the resource bundle, named without folder or extension.
class AnimationView final : public VectorAnimationView {
    Q_OBJECT

public:
    explicit AnimationView(const QString& name);
    AnimationView(QString lightName, QString darkName);

    /// The logo that stands for waiting.
    static AnimationView* makeSplash();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followAppearance();

    QString m_lightName;
    QString m_darkName;
    QString m_loadedName;
};

} // namespace kivo
