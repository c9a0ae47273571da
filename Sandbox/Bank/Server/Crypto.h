#pragma once

#include <string>
#include <string_view>

namespace kivo::sandbox {

/// Digests and random texts are in lower-case hexadecimal digits.
std::string sha256(std::string_view data);
std::string hmacSha256(std::string_view data, std::string_view key);
std::string randomHex(std::size_t digits = 32);

std::string randomDigits(std::size_t digits);
std::string base64(std::string_view data);

} // namespace kivo::sandbox
