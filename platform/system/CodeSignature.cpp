#include "platform/system/CodeSignature.hpp"

#include <sodium.h>

#include <stdexcept>

namespace platform::system {

bool CodeSignature::verify(std::string_view bytes, std::string_view signature, const PublicKey& key) {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("the signature library cannot start");
    }
    if (signature.size() != SIGNATURE_BYTES) {
        return false;
    }
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                       key.data()) == 0;
}

}  // namespace platform::system
