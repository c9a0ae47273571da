#include "KivoSdk/Resources/LocalizedText.h"

#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Json/Json.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Table = std::map<QString, QString>;

Table loadTable(const QString& name)
{
    for (const auto& language : QLocale().uiLanguages()) {
        if (const auto file = sdkBundle().resource(u"Texts/%1/%2.json"_s.arg(language, name)))
            return json::tryDecode<Table>(*file).value_or(Table());
    }
    return {};
}

const Table& tableNamed(const QString& name)
{
    static std::map<QString, Table> tables;
    if (!tables.contains(name))
        tables.emplace(name, loadTable(name));
    return tables.at(name);
}

/// One pass, so that an argument which itself looks like a placeholder stays as it is.
QString fillIn(QStringView pattern, QStringList arguments)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const auto pair = pattern.mid(i, 2);
        if (pair == u"%%")
            text += pattern[++i];
        else if ((pair == u"%@" || pair == u"%d") && !arguments.isEmpty()) {
            text += arguments.takeFirst();
            ++i;
        } else
            text += pattern[i];
    }
    return text;
}

} // namespace

QString detail::localize(QStringView table, QStringView key, QStringView defaultText,
                         const QStringList& arguments)
{
    const auto& translations = tableNamed(table.toString());
    const auto found = translations.find(key.toString());
    return fillIn(found == translations.end() ? defaultText : QStringView(found->second), arguments);
}

} // namespace kivo
