#include "platform/system/OpenFolder.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/system/PathRefused.hpp"

namespace platform::system {

namespace {

// Non-blocking so that a FIFO or a device is opened without waiting on it and then refused as what
// it is; no controlling terminal from a terminal's node.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// `name` looked up beneath `folder` only: no "..", absolute link or magic link may take the lookup
// out (EXDEV, ELOOP). -1 with errno when it fails, ENOSYS on a kernel without openat2.
int openBeneath(int folder, const std::string& name) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(kReadFlags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    long opened = -1;
    do {
        opened = ::syscall(SYS_openat2, folder, name.c_str(), &how, sizeof how);
    } while (opened < 0 && errno == EINTR);
    return static_cast<int>(opened);
}

[[noreturn]] void refuse(std::string_view name, std::string reason) {
    throw PathRefused(std::string(name), std::move(reason));
}

}  // namespace

OpenFolder::OpenFolder(ConfinedFolder folder) : folder_(std::move(folder)) {
    if (!folder_.path().empty()) {
        descriptor_ = ::open(folder_.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
}

OpenFolder::~OpenFolder() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

ConfinedFile OpenFolder::open(std::string_view name) const {
    folder_.checkName(name);
    const std::string text(name);
    // A name holding a NUL would be looked up shorter than it reads.
    const int file =
        descriptor_ < 0 || text.find('\0') != std::string::npos ? -1 : openBeneath(descriptor_, text);
    return file < 0 ? openResolved(name) : regularFile(file, name);
}

// The slow road, taken only where the lookup beneath the folder did not open a file.
ConfinedFile OpenFolder::openResolved(std::string_view name) const {
    const std::filesystem::path resolved = folder_.resolve(name);
    // Canonical, so that it holds no link and is looked up beneath the folder too, unless a link was
    // put in it since (refused) or the kernel cannot (then its last step at least is no link).
    int file = -1;
    errno = ENOSYS;
    if (descriptor_ >= 0) {
        file = openBeneath(descriptor_, resolved.lexically_relative(folder_.path()).string());
    }
    if (file < 0 && errno == ENOSYS) {
        file = ::open(resolved.c_str(), kReadFlags | O_NOFOLLOW);
    }
    if (file < 0) {
        refuse(name, std::string("cannot be read: ") + std::strerror(errno));
    }
    return regularFile(file, name);
}

ConfinedFile OpenFolder::regularFile(int file, std::string_view name) {
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        refuse(name, "is not a regular file");
    }
    return ConfinedFile(file, std::string(name), static_cast<std::uintmax_t>(status.st_size));
}

}  // namespace platform::system
