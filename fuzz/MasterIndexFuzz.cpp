// The master index: its markers, its section and the section test, on any text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cleaner/MasterIndex.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)brx::corvid::cleaner::MasterIndex::upgradeInfo(text);
    (void)brx::corvid::cleaner::MasterIndex::isWellFormedContent(text);
    return 0;
}
