/*
 * Small helpers for URLs, HTML and amounts that compare plain bytes, take no account of the locale
 * and keep no state.
 */
#include "Sandbox/Bank/Server/Text.h"

#include <algorithm>

namespace kivo::sandbox {

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    for (auto& letter : result)
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return result;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so a replacement that contains `from`, such as
    // "&amp;" for "&", is not replaced again. `from` must not be empty, because an empty text is
    // found at every position.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string escapeHtml(std::string text)
{
    // The ampersand goes first. Otherwise those brought in by the other steps would be escaped
    // again, and "<" would end as "&amp;lt;".
    return replaceAll(replaceAll(replaceAll(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

bool hasShape(std::string_view text, std::string_view shape)
{
    return std::ranges::equal(text, shape, [](char letter, char wanted) {
        const bool isDigit = letter >= '0' && letter <= '9';
        if (wanted == 'x')
            return isDigit || (letter >= 'a' && letter <= 'f');
        return wanted == '9' ? isDigit : letter == wanted;
    });
}

std::string queryItem(const std::string& link, const std::string& name)
{
    const auto mark = link.find('?');
    if (mark == std::string::npos)
        return {};
    // With '&' in front, the first item matches the same pattern as the later ones, and "id" is
    // not found inside "orderid=".
    const auto query = '&' + link.substr(mark + 1);
    const auto found = query.find('&' + name + '=');
    if (found == std::string::npos)
        return {};
    const auto start = found + name.size() + 2;
    // When nothing follows the value, the end is `npos` and the count is large enough to take the
    // rest.
    return query.substr(start, query.find_first_of("&#", start) - start);
}

std::string withQuery(const std::string& url, const std::string& items)
{
    return url + (url.find('?') == std::string::npos ? '?' : '&') + items;
}

std::string roubles(std::int64_t amount)
{
    auto text = std::to_string(amount / 100);
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3)
        text.insert(static_cast<std::size_t>(at), "\u00a0");
    // Adding 100 keeps a leading zero: a remainder of 5 gives "105" and then "05".
    if (amount % 100 != 0)
        text += ',' + std::to_string(100 + amount % 100).substr(1);
    return text + "\u00a0₽";
}

std::string maskedPhone(const std::string& phone)
{
    if (phone.size() != 11)
        return phone;
    return "+7 " + phone.substr(1, 3) + " ••• " + phone.substr(7, 2) + ' ' + phone.substr(9);
}

} // namespace kivo::sandbox
