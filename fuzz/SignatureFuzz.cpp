// The package signature check: the first 64 bytes as a signature, the rest as the package, against
// a fixed key. Nothing but a true signature may pass, and no input may crash the check.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system/CodeSignature.hpp"

namespace {

// Any 32 bytes will do: without its secret key no input is a valid signature.
constexpr platform::system::CodeSignature::PublicKey kKey{
    0x3d, 0x40, 0x17, 0xc3, 0xe8, 0x43, 0x89, 0x5a, 0x92, 0xb7, 0x0a, 0xa7, 0x4d, 0x1b, 0x7e, 0xbc,
    0x9c, 0x98, 0x2c, 0xcf, 0x2e, 0xc4, 0x96, 0x8c, 0xc0, 0xcd, 0x55, 0xf1, 0x2a, 0xf4, 0x66, 0x0c};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view signature = input.substr(0, 64);
    const std::string_view bytes = size > 64 ? input.substr(64) : std::string_view();
    if (platform::system::CodeSignature::verify(bytes, signature, kKey)) {
        std::abort();
    }
    return 0;
}
