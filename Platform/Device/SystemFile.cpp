#include "Platform/Device/SystemFile.h"

#include <QFile>

namespace kivo {

std::optional<QString> readSystemFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace kivo
