#include "KivoSdk/Resources/Amounts.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kivo {

QString formattedAmount(qint64 minorUnits)
{
    constexpr qsizetype groupSize = 3;

    // In integers, so that every amount is shown exactly.
    auto text = QString::number(std::abs(minorUnits / 100));
    for (auto position = text.size() - groupSize; position > 0; position -= groupSize)
        text.insert(position, u' ');
    if (const auto fraction = std::abs(minorUnits % 100); fraction != 0)
        text += u",%1"_s.arg(fraction, 2, 10, QChar(u'0'));
    return minorUnits < 0 ? u'-' + text : text;
}

QString formattedPrice(qint64 minorUnits)
{
    return formattedAmount(minorUnits) + u" ₽"_s;
}

qint64 minorUnits(const std::optional<QString>& text)
{
    // Qt's own parser would also take surrounding spaces, "inf" and "nan".
    static const QRegularExpression decimal(uR"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)"_s);
    if (!text || !decimal.match(*text).hasMatch())
        return 0;

    constexpr double limit = 0x1p63;
    const double units = std::round(text->toDouble() * 100);
    return std::abs(units) < limit ? static_cast<qint64>(units) : 0;
}

} // namespace kivo
