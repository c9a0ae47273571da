/*
 * Shows one of two animations, chosen by the widget's appearance. The constructor loads the first
 * document and each paint checks the choice again, so a changed palette needs no signal.
 */
#include "KivoSdk/DesignSystem/AnimationView.h"

#include "KivoSdk/Resources/SdkBundle.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {
constexpr QSize splashSize(96, 48);
}

AnimationView::AnimationView(const QString& name)
    : AnimationView(name, name)
{
}

AnimationView::AnimationView(QString lightName, QString darkName)
    : m_lightName(std::move(lightName))
    , m_darkName(std::move(darkName))
{
    followAppearance();
}

AnimationView* AnimationView::makeSplash()
{
    auto* splash = new AnimationView(u"LightSplash"_s, u"DarkSplash"_s);
    splash->setFixedSize(splashSize);
    return splash;
}

void AnimationView::paintEvent(QPaintEvent* event)
{
    followAppearance();
    VectorAnimationView::paintEvent(event);
}

void AnimationView::followAppearance()
{
    const auto& name = appearanceOf(this) == Appearance::dark ? m_darkName : m_lightName;
    // Remembering the name spares a reload at each paint. A resource that is lacking gives an
    // empty document.
    if (std::exchange(m_loadedName, name) != name)
        setDocument(sdkBundle().resource(u"Animations/%1.json"_s.arg(name)).value_or(QByteArray()));
}

} // namespace kivo
