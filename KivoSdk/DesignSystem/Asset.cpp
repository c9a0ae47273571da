/*
 * Turns asset names into colours and pixmaps from the resource bundle. Palette entries and SVG
 * texts are loaded through `kept` and stay for the life of the process, while rendered pixmaps
 * live in `QPixmapCache`, which may drop them and have them rendered again. `ImageAsset::paint`
 * picks the appearance, gets a pixmap of the right pixel size and draws it.
 */
#include "KivoSdk/DesignSystem/Asset.h"

#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Json/Json.h"
#include "Platform/Support/Diagnostics.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <map>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

struct PaletteEntry {
    QString light;
    QString dark;

    static constexpr auto fields =
        json::fields(json::field("light", &PaletteEntry::light), json::field("dark", &PaletteEntry::dark));
};

struct Colors {
    QColor light = Qt::transparent;
    QColor dark = Qt::transparent;
};

Colors loadColors(QStringView name)
{
    static const auto palette = json::tryDecode<std::map<QString, PaletteEntry>>(
        sdkBundle().resource(u"Palette.json"_s).value_or(""));
    if (const auto key = name.toString(); palette && palette->contains(key))
        return {QColor(palette->at(key).light), QColor(palette->at(key).dark)};

    qCWarning(diagnostics).noquote() << u"Unable to load color asset named %1."_s.arg(name);
    return {};
}

struct Drawings {
    QByteArray light;
    QByteArray dark;
    QSizeF size{0, 0};
};

Drawings loadDrawings(QStringView name)
{
    const auto light = sdkBundle().resource(u"%1.svg"_s.arg(name));
    if (!light) {
        qCWarning(diagnostics).noquote() << u"Unable to load image asset named %1."_s.arg(name);
        return {};
    }
    // Without a dark drawing the light one serves for both. The size comes from the light one's
    // view box either way.
    return {*light, sdkBundle().resource(u"%1.dark.svg"_s.arg(name)).value_or(*light),
            QSvgRenderer(*light).viewBoxF().size()};
}

/// Loads each asset once for the process.
template<auto load>
const auto& kept(QStringView name)
{
    using Value = decltype(load(name));
    // Each `load` function has its own map. Map nodes stay in place as it grows, so the returned
    // references remain valid.
    static std::map<QString, Value, std::less<>> assets;
    auto entry = assets.find(name);
    // Failures are stored as well, so an asset that is lacking is warned about once.
    if (entry == assets.end())
        entry = assets.emplace(name.toString(), name.isEmpty() ? Value() : load(name)).first;
    return entry->second;
}

} // namespace

QColor ColorAsset::color(Appearance appearance) const
{
    const auto& colors = kept<loadColors>(name);
    return appearance == Appearance::dark ? colors.dark : colors.light;
}

QSizeF ImageAsset::size() const
{
    return kept<loadDrawings>(name).size;
}

QPixmap ImageAsset::pixmap(QSize pixels, Appearance appearance, std::optional<ColorAsset> tint) const
{
    const auto& drawings = kept<loadDrawings>(name);
    if (drawings.size.isEmpty() || pixels.isEmpty())
        return {};

    const auto key = u"kivo/%1/%2/%3x%4/%5"_s.arg(name, tint.value_or(ColorAsset()).name)
                         .arg(pixels.width())
                         .arg(pixels.height())
                         .arg(static_cast<int>(appearance));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(appearance == Appearance::dark ? drawings.dark : drawings.light).render(&painter);
    // SourceIn keeps the alpha of the drawing and takes the colour from the fill.
    if (tint) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), tint->color(appearance));
    }
    // Painting has to end before the pixmap is shared with the cache and the caller.
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void ImageAsset::paint(QPainter& painter, const QRectF& target, const QWidget* widget,
                       std::optional<ColorAsset> tint) const
{
    const double ratio = widget->devicePixelRatioF();
    const auto image = pixmap((target.size() * ratio).toSize(), appearanceOf(widget), tint);
    if (image.isNull())
        return;

    // Rounds the corner to a whole device pixel and takes the size from the pixmap, which avoids
    // blurring. At ratio 2 a left edge of 10.3 is 20.6 pixels, rounds to 21 and becomes 10.5.
    const QRectF onPixelGrid(QPointF((target.topLeft() * ratio).toPoint()) / ratio,
                             QSizeF(image.size()) / ratio);
    painter.drawPixmap(onPixelGrid, image, image.rect());
}

} // namespace kivo
