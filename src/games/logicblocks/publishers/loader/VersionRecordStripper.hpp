#pragma once

#include <memory>
#include <string_view>

#include "platform/host/FileResponse.hpp"

namespace brx::corvid::games::logicblocks::publishers::loader {

// Takes the version record off an arriving file before any component sees it: a package root loses
// its record, an XML file its top-level elements of the record's name (in a copy, so that the host's
// document is left as it came). Binary files pass untouched.
class VersionRecordStripper {
public:
    // The element of a version record that arriving XML files lose.
    static constexpr std::string_view VERSION_ELEMENT = "versionInformation";

    using FileArrival = std::shared_ptr<const platform::host::FileResponse>;

    VersionRecordStripper() = delete;

    static FileArrival strip(const FileArrival& arrival);
};

}  // namespace brx::corvid::games::logicblocks::publishers::loader
