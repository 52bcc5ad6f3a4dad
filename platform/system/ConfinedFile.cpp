#include "platform/system/ConfinedFile.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system/PathRefused.hpp"

namespace platform::system {

ConfinedFile::ConfinedFile(ConfinedFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), name_(std::move(other.name_)), size_(other.size_) {}

ConfinedFile& ConfinedFile::operator=(ConfinedFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
        name_ = std::move(other.name_);
        size_ = other.size_;
    }
    return *this;
}

ConfinedFile::~ConfinedFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t ConfinedFile::read(std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(descriptor_, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw PathRefused(name_, std::string("cannot be read: ") + std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool ConfinedFile::atEnd() {
    std::uint8_t probe = 0;
    return read({&probe, 1}) == 0;
}

}  // namespace platform::system
