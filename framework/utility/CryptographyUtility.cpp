/*
 * Computes an MD5 digest with OpenSSL and writes it as hexadecimal text; the text overload passes
 * its bytes on without copying them.
 */
#include "framework/utility/CryptographyUtility.h"

#include <openssl/evp.h>

namespace framework {

std::string CryptographyUtility::MD5(std::string_view text) {
    return MD5(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                             text.size()));
}

std::string CryptographyUtility::MD5(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so a byte of 0x3A gives "3" and then "a".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0xF]);
    }
    return hex;
}

}  // namespace framework
