#pragma once

#include <QByteArray>
#include <QImage>

namespace kivo {

/// Reads a PNG, JPEG or SVG picture that an outsider wrote. Gives a null image for anything else, for a
/// picture of too many pixels, and for a drawing that refers to files. Safe on any thread.
QImage decodeImage(const QByteArray& data);

} // namespace kivo
