// The cipher, digest and text encoding that saves and file hashes are built from. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t AesBlockSize = 16;

// Standard alphabet with "=" padding.
std::string ToBase64(std::string_view bytes);
// Throws std::invalid_argument when the text is not Base64.
std::string FromBase64(std::string_view text);

// AES-256 in CBC mode without padding. Both throw std::invalid_argument unless the key has 32 bytes, the IV 16 and
// the data is a whole number of blocks.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace platform
