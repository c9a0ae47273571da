#include "KivoSdk/Resources/TextHelpers.h"

#include <QCryptographicHash>

namespace kivo {

namespace {

QString wordAfter(QChar lastCharacter, const PluralForms& forms)
{
    if (lastCharacter == u'1')
        return forms.one;
    if (lastCharacter >= u'2' && lastCharacter <= u'4')
        return forms.few;
    return lastCharacter >= u'0' && lastCharacter <= u'9' ? forms.many : QString();
}

} // namespace

QString appendingPluralForm(const QString& number, const PluralForms& forms)
{
    if (number.isEmpty())
        return {};
    if (number.contains(u'.') && forms.fractional)
        return QString(number).replace(u'.', u',') + u' ' + *forms.fractional;
    return number + u' ' + wordAfter(number.back(), forms);
}

QString removingTextInParentheses(const QString& text)
{
    QString result;
    qsizetype depth = 0;
    for (const auto character : text) {
        if (character == u'(')
            ++depth;
        else if (character == u')')
            --depth;
        else if (depth == 0)
            result += character;
    }
    return result;
}

QString sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

} // namespace kivo
