#include "Platform/Bundle/LibraryFolder.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace kivo {

QString libraryFolder()
{
    static const char marker = 0;
    Dl_info binary{};
    if (dladdr(&marker, &binary) == 0)
        return {};
    return QFileInfo(QFile::decodeName(binary.dli_fname)).canonicalPath();
}

} // namespace kivo
