#pragma once

#include <cstdint>

namespace pocketforge::velmar {

// Result codes of the plug-in host's native calls. The wrapper only tells OK from the others; the
// names are for its callers.
struct HostResponseValues {
    static constexpr std::int32_t OK = 0;
    static constexpr std::int32_t UnknownError = 1;
    static constexpr std::int32_t CertificateVerifyError = 2;
    static constexpr std::int32_t CertificateLoadError = 3;
    static constexpr std::int32_t PluginLoadError = 4;
    static constexpr std::int32_t PluginVerificationError = 5;
    static constexpr std::int32_t PluginCreateError = 6;
    static constexpr std::int32_t InvalidPluginId = 7;
    static constexpr std::int32_t NoSuchMethod = 8;
    static constexpr std::int32_t UnsupportedOperation = 9;
    static constexpr std::int32_t BadPlugin = 10;
};

}  // namespace pocketforge::velmar
