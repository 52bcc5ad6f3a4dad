#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform::system {

// A regular file opened for reading inside a confined folder (see OpenFolder). Closed with it.
class ConfinedFile {
public:
    ConfinedFile(ConfinedFile&& other) noexcept;
    ConfinedFile& operator=(ConfinedFile&& other) noexcept;
    ConfinedFile(const ConfinedFile&) = delete;
    ConfinedFile& operator=(const ConfinedFile&) = delete;
    ~ConfinedFile();

    // The name it was opened by.
    const std::string& name() const noexcept { return name_; }
    // Its size in bytes when it was opened.
    std::uintmax_t size() const noexcept { return size_; }

    // Fills `bytes` from where the last read ended; fewer only at the end of the file. A PathRefused
    // ("cannot be read: ...") when the system cannot read it.
    std::size_t read(std::span<std::uint8_t> bytes);
    // Whether the file ends where the reads got to: one that grew since it was opened does not.
    bool atEnd();

private:
    friend class OpenFolder;

    // Takes over `descriptor`.
    ConfinedFile(int descriptor, std::string name, std::uintmax_t size) noexcept
        : descriptor_(descriptor), name_(std::move(name)), size_(size) {}

    int descriptor_ = -1;
    std::string name_;
    std::uintmax_t size_ = 0;
};

}  // namespace platform::system
