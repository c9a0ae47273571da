#pragma once

#include <QString>

#include <vector>

namespace kivo {

/// A text with its link markup, `<url=address>words</url>`, taken out.
struct LinkedText {
    struct Link {
        QString url;
        QString text;
        /// Where the link's words begin in the visible text.
        int start = 0;

        bool operator==(const Link&) const = default;
    };

    QString text;
    std::vector<Link> links;

    /// Markup that is not closed makes no link. Its tag and its signs are dropped, and its words stay.
    static LinkedText parse(const QString& markup);
};

} // namespace kivo
