#include "KivoSdk/Network/ImageDecoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace kivo {

namespace {

constexpr qint64 maximumPixels = 2048 * 2048;
constexpr int maximumDrawingDepth = 64;
/// A drawing's longer side in pixels: enough for the largest icon of the sheet on the densest screen.
constexpr int drawingSide = 256;

QImage decodeBitmap(QByteArray data, const char* format)
{
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const auto size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > maximumPixels)
        return {};
    return reader.read();
}

/// Qt would open any local file that an image element or a style sheet instruction names.
bool isSelfContained(const QByteArray& drawing)
{
    int depth = 0;
    QXmlStreamReader xml(drawing);
    while (!xml.atEnd()) {
        xml.readNext();
        depth += xml.isStartElement() - xml.isEndElement();
        if (depth > maximumDrawingDepth || xml.isProcessingInstruction()
            || !xml.entityDeclarations().isEmpty() || (xml.isStartElement() && xml.name() == u"image"))
            return false;
    }
    return !xml.hasError();
}

QImage decodeDrawing(const QByteArray& data)
{
    if (!isSelfContained(data))
        return {};
    QSvgRenderer renderer(data);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return {};

    QImage image(renderer.defaultSize().scaled(drawingSide, drawingSide, Qt::KeepAspectRatio),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

QImage decodeImage(const QByteArray& data)
{
    // Left to guess, Qt would hand the data to every image plugin that the machine has.
    if (data.startsWith("\x89PNG"))
        return decodeBitmap(data, "png");
    if (data.startsWith("\xFF\xD8\xFF"))
        return decodeBitmap(data, "jpeg");
    return decodeDrawing(data);
}

} // namespace kivo
