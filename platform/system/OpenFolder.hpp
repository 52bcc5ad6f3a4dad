#pragma once

#include <string_view>

#include "platform/system/ConfinedFile.hpp"
#include "platform/system/ConfinedFolder.hpp"

namespace platform::system {

// A confined folder held open while many of its files are read (an art package's pictures). Each
// name is checked by the folder's rules and then opened beneath the folder's own descriptor, which
// the kernel does not let the lookup leave, so that a name costs one short lookup rather than a walk
// of the folder's whole path and every step of it. What that lookup does not accept (a failure, or
// a link that goes through an absolute path) is left to ConfinedFolder::resolve, which decides and
// words the refusal: a name is refused exactly as resolve() refuses it.
//
// The folder is the one that was there when it was opened, even if its path names another since.
class OpenFolder {
public:
    explicit OpenFolder(ConfinedFolder folder);
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    const ConfinedFolder& folder() const noexcept { return folder_; }

    // The named regular file, opened for reading; refused with a PathRefused as by
    // ConfinedFolder::resolve().
    ConfinedFile open(std::string_view name) const;

private:
    ConfinedFile openResolved(std::string_view name) const;
    // `file`, opened by `name`, kept when it is a regular file, closed and refused otherwise.
    static ConfinedFile regularFile(int file, std::string_view name);

    ConfinedFolder folder_;
    int descriptor_ = -1;
};

}  // namespace platform::system
