#pragma once

#include <QStringList>

#include <concepts>

namespace kivo {

namespace detail {

QString localize(QStringView table, QStringView key, QStringView defaultText, const QStringList& arguments);

inline QString textArgument(QStringView text)
{
    return text.toString();
}

QString textArgument(std::integral auto number)
{
    return QString::number(number);
}

} // namespace detail

/// A text with `Placeholders` arguments, each written "%@" or "%d"; "%%" is a percent sign.
///
/// A translation is the entry `key` in Texts/<language>/<table>.json of the resource bundle, for the first of
/// the user's languages that has that file. Without one the default text is shown.
template<int Placeholders = 0>
struct LocalizedText {
    QStringView table;
    QStringView key;
    QStringView defaultText;

    template<typename... Arguments>
        requires(sizeof...(Arguments) == Placeholders)
    QString operator()(const Arguments&... arguments) const
    {
        return detail::localize(table, key, defaultText, {detail::textArgument(arguments)...});
    }
};

} // namespace kivo
