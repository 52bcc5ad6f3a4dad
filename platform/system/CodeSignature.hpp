#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform::system {

// Detached Ed25519 signatures of code packages (libsodium). A key is 32 bytes, a signature 64.
class CodeSignature {
public:
    static constexpr std::size_t PUBLIC_KEY_BYTES = 32;
    static constexpr std::size_t SECRET_KEY_BYTES = 64;
    static constexpr std::size_t SIGNATURE_BYTES = 64;
    using PublicKey = std::array<unsigned char, PUBLIC_KEY_BYTES>;

    // Whether `signature` is the key's signature of exactly `bytes`; a signature of another length
    // is not.
    static bool verify(std::string_view bytes, std::string_view signature, const PublicKey& key);
};

}  // namespace platform::system
