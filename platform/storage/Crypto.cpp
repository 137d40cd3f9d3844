/*
 * Wraps OpenSSL so that callers deal only in strings and exceptions. Encryption and decryption
 * share RunAes, which checks its sizes before it touches the library. Base64 text gets a strict
 * check of its own, and the MD5 digest comes out as text.
 */
#include "platform/storage/Crypto.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t AesKeySize = 32;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

enum class Direction { Decrypt, Encrypt };

// The output is as long as the input, since nothing is padded. Callers must bring the data to
// whole blocks of 16 bytes themselves: 32 bytes pass, 33 throw.
std::string RunAes(Direction direction, std::string_view data, std::string_view key, std::string_view iv) {
    if (key.size() != AesKeySize) throw std::invalid_argument("The cipher key must have 32 bytes.");
    if (iv.size() != AesBlockSize) throw std::invalid_argument("The cipher IV must have 16 bytes.");
    if (data.size() % AesBlockSize != 0) throw std::invalid_argument("The data is not a whole number of blocks.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(data.size(), '\0');
    int written = 0;
    // The chain stops at the first call that fails. Padding has to be off before the update: with
    // it on, decryption would hold back the last block for a final call, which is not made here,
    // and the length check below would fail.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv),
                                        direction == Direction::Encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), Writable(result), &written, Bytes(data), Size(data));
    if (!done || written != Size(data)) throw std::runtime_error("The AES cipher failed.");
    return result;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // library also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text), Bytes(bytes), Size(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    // The library decodes "=" as zero bits wherever it stands, so the padding is checked and cut off here.
    const auto firstPad = text.find('=');
    const auto padding = firstPad == std::string_view::npos ? "" : text.substr(firstPad);
    std::string bytes(text.size() / 4 * 3, '\0');
    // "==" starts with nothing, "=" or "==", so no other tail gets through, nor does a "=" in the
    // middle. The decoder counts 3 bytes for every 4 characters, padding included; a smaller count
    // or -1 means it met something else.
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
        EVP_DecodeBlock(Writable(bytes), Bytes(text), Size(text)) != Size(bytes))
        throw std::invalid_argument("The text is not Base64.");
    // Each "=" stands for one byte that was never there: "Zg==" decodes to 3 bytes, of which 1 is
    // kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("The MD5 digest failed.");
    // Two digits for each byte keep leading zeros, so 10 becomes "0a" and the length is always 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform
