#include "KivoSdk/DesignSystem/LinkedText.h"
#include "Tests/Fuzz/Fuzzer.h"

void kivo::test::fuzz(const QByteArray& input)
{
    const auto linked = LinkedText::parse(QString::fromUtf8(input));

    // A link that is not where it says it is would make the wrong words clickable.
    qsizetype end = 0;
    for (const auto& link : linked.links) {
        require(link.start >= end && linked.text.mid(link.start, link.text.size()) == link.text);
        end = link.start + link.text.size();
    }
}
