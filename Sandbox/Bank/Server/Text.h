#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kivo::sandbox {

std::string lowerCase(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string escapeHtml(std::string text);

/// In the shape, '9' stands for a decimal digit, 'x' for a lower-case hexadecimal one, the rest for itself.
bool hasShape(std::string_view text, std::string_view shape);

/// The value of an item of the link's query, as it is written there; empty when there is none.
std::string queryItem(const std::string& link, const std::string& name);
/// Adds "name=value&…" to the URL, which may have a query already.
std::string withQuery(const std::string& url, const std::string& items);

/// "1 500 ₽" for 150000.
std::string roubles(std::int64_t amount);
/// "+7 900 ••• 45 67" for "79001234567".
std::string maskedPhone(const std::string& phone);

} // namespace kivo::sandbox
