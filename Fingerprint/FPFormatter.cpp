#include "Fingerprint/FPFormatter.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kivo::FPFormatter {

QString alphabeticallySortedStringFromDictionary(const json::Value& dictionary)
{
    // White space as the verifier's regular expressions know it: the four controls that separate JSON's
    // tokens and Unicode's separators. Other controls, such as the next-line character, are text.
    const QRegularExpression whiteSpace(u"[\\t\\n\\f\\r\\p{Z}]+"_s);
    return QString::fromUtf8(json::serialize(dictionary))
        .replace(whiteSpace, u" "_s)
        .replace(u"{,"_s, u"{"_s)
        .remove(u' ');
}

} // namespace kivo::FPFormatter
