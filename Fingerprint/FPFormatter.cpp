#include "Fingerprint/FPFormatter.h"

using namespace Qt::StringLiterals;

namespace kivo::FPFormatter {

QString alphabeticallySortedStringFromDictionary(const json::Value& dictionary)
{
    return QString::fromUtf8(json::serialize(dictionary)).simplified().replace(u"{,"_s, u"{"_s).remove(u' ');
}

} // namespace kivo::FPFormatter
