/*
 * Turns save text into Base64 cipher text and back, using the same key and IV in both directions.
 * SaveCipher takes that pair from the settings and tries it once while it is built.
 */
#include "framework/save/CryptUtil.h"

#include "framework/Framework.h"
#include "platform/core/Application.h"
#include "platform/core/Error.h"
#include "platform/storage/Crypto.h"

namespace framework {

std::string CryptUtil::Encrypt(std::string_view rawString, std::string_view key, std::string_view iv) {
    std::string padded(rawString);
    // Rounds up to whole blocks of 16: 17 bytes become 32, 16 stay 16, and an empty text stays
    // empty.
    padded.resize((padded.size() + AesBlockSize - 1) / AesBlockSize * AesBlockSize);
    return ToBase64(AesEncrypt(padded, key, FromBase64(iv)));
}

std::string CryptUtil::Decrypt(std::string_view encString, std::string_view key, std::string_view iv) {
    std::string text = AesDecrypt(FromBase64(encString), key, FromBase64(iv));
    while (text.ends_with('\0')) text.pop_back();
    return text;
}

SaveCipher::SaveCipher() : _key(Application::Setting("saveKey")), _iv(Application::Setting("saveIV")) {
    try {
        Encrypt("");
    } catch (const std::invalid_argument& error) {
        throw Error("The settings saveKey and saveIV cannot be used: {}", error.what());
    }
}

}  // namespace framework
