/*
 * Splits the markup at each opening tag and rebuilds the visible text piece by piece, noting where
 * the words of each link land in it.
 */
#include "KivoSdk/DesignSystem/LinkedText.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto openingTag = "<url"_L1;
constexpr auto closingTag = "</url>"_L1;

QString withoutSigns(QString text)
{
    return text.remove(closingTag).remove(u'>').remove(u'=');
}

} // namespace

LinkedText LinkedText::parse(const QString& markup)
{
    const auto pieces = markup.split(openingTag);
    LinkedText result{.text = withoutSigns(pieces.first())};

    for (const auto& piece : pieces.mid(1)) {
        const auto end = piece.indexOf(closingTag);
        // With no closing tag `end` is -1 and the body is empty, so the piece takes the branch
        // that makes no link.
        const auto body = piece.left(std::max<qsizetype>(end, 0));
        if (!body.contains(u'>')) {
            result.text += withoutSigns(piece);
            continue;
        }

        // A body of `=a>pay` gives the address `a` and the words `pay`.
        auto url = body.section(u'>', 0, 0).trimmed();
        if (url.startsWith(u'='))
            url = url.mid(1).trimmed();
        const auto words = withoutSigns(body.section(u'>', 1));
        // The start is the length of the text so far, so it must be read before the words are
        // appended. A link without words is left out, as nothing could be clicked.
        if (!words.isEmpty())
            result.links.push_back({url, words, static_cast<int>(result.text.size())});
        result.text += words + withoutSigns(piece.mid(end));
    }
    return result;
}

} // namespace kivo
