#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kivo {

/// The forms that a Russian word takes after a number.
struct PluralForms {
    /// After a last digit of 1.
    QString one;
    /// After 2, 3 or 4.
    QString few;
    /// After any other digit.
    QString many;
    std::optional<QString> fractional = {};
};

/// "3" becomes "3 бонуса" and "15.5" becomes "15,5 бонусов". The last digit alone decides, so 11 goes like 1.
QString appendingPluralForm(const QString& number, const PluralForms& forms);

/// "a(b(c)d)e" becomes "ae".
QString removingTextInParentheses(const QString& text);

/// The SHA-256 digest in lower-case hexadecimal digits.
QString sha256Hex(const QByteArray& data);

} // namespace kivo
