// The save cipher: AES-256-CBC over the zero-padded text, written as Base64.
#pragma once

#include <string>
#include <string_view>

namespace framework::CryptUtil {

// `key` is a text of 32 characters and `iv` the Base64 text of 16 bytes. Both throw for input that does not fit.
std::string Encrypt(std::string_view rawString, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view encString, std::string_view key, std::string_view iv);

}  // namespace framework::CryptUtil

namespace framework {

// The cipher with the key and IV of the settings.
class SaveCipher {
public:
    // Throws when the settings hold no usable pair, which must not be mistaken for a damaged record.
    SaveCipher();

    std::string Encrypt(std::string_view rawString) const { return CryptUtil::Encrypt(rawString, _key, _iv); }
    std::string Decrypt(std::string_view encString) const { return CryptUtil::Decrypt(encString, _key, _iv); }

private:
    std::string _key;
    std::string _iv;
};

}  // namespace framework
