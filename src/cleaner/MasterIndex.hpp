#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brx::corvid::cleaner {

// A master index of the upgrade system: any text, the upgrade marker, the upgrade information, and
// optionally the signature marker with a signature section that nothing reads.
class MasterIndex {
public:
    static constexpr std::string_view UPGRADE_MARKER = "--------- Upgrade Info ---------";
    static constexpr std::string_view SIGNATURE_MARKER = "--------- Digital Signature ---------";
    // A larger master index is not read: it counts as missing.
    static constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;

    // The upgrade information of a master index's text: what stands between the first upgrade
    // marker and the first signature marker after it (or the end), when it is not empty and passes
    // isWellFormedContent(); none otherwise.
    static std::optional<std::string> upgradeInfo(std::string_view text);

    // Well-formed XML content of one element, with only white space, comments or an XML
    // declaration (first) around it; or plain text without markup.
    static bool isWellFormedContent(std::string_view section);
};

}  // namespace brx::corvid::cleaner
