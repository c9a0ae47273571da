/*
 * Wraps OpenSSL's digests, random source and Base64 encoder in functions on standard strings.
 * Nothing is kept between calls, and both kinds of random text come from one helper with different
 * alphabets.
 */
#include "Sandbox/Bank/Server/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace kivo::sandbox {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

constexpr std::string_view hexDigits = "0123456789abcdef";

const unsigned char* bytes(std::string_view text)
{
    // The text need not end in a null, so callers pass its size along.
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toHex(const Digest& digest)
{
    std::string text;
    // High half first: the byte 175 gives 175 / 16 = 10 and 175 % 16 = 15, thus "af".
    for (const auto byte : digest)
        text += {hexDigits[byte / 16], hexDigits[byte % 16]};
    return text;
}

std::string randomText(std::size_t length, std::string_view alphabet)
{
    std::vector<unsigned char> noise(length);
    // Throws rather than go on with the zeros that the buffer starts with.
    if (RAND_bytes(noise.data(), static_cast<int>(length)) != 1)
        throw std::runtime_error("No source of random bytes");
    std::string text;
    for (const auto byte : noise)
        text += alphabet[byte % alphabet.size()];
    return text;
}

} // namespace

std::string sha256(std::string_view data)
{
    Digest digest{};
    SHA256(bytes(data), data.size(), digest.data());
    return toHex(digest);
}

std::string hmacSha256(std::string_view data, std::string_view key)
{
    Digest digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes(data), data.size(), digest.data(),
         nullptr);
    return toHex(digest);
}

std::string randomHex(std::size_t digits)
{
    return randomText(digits, hexDigits);
}

std::string randomDigits(std::size_t digits)
{
    return randomText(digits, hexDigits.substr(0, 10));
}

std::string base64(std::string_view data)
{
    // Four characters for each group of three bytes, even an unfinished one: 4 bytes give (4 + 2)
    // / 3 * 4 = 8. EVP_EncodeBlock also writes a closing null, which lands on the string's own
    // terminator.
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes(data),
                    static_cast<int>(data.size()));
    return text;
}

} // namespace kivo::sandbox
