/*
 * Serves a name by resolving it inside the confined root, checking the file's size and then
 * reading it whole. Refused paths and failed reads alike become FileNotServed.
 */
#include "sim/host/FolderFileSource.hpp"

#include <fstream>
#include <string>

#include "platform/system/PathRefused.hpp"
#include "sim/host/FileNotServed.hpp"

namespace sim::host {

namespace {

namespace fs = std::filesystem;

std::filesystem::path resolve(const platform::system::ConfinedFolder& root, std::string_view name) {
    try {
        return root.resolve(name);
    } catch (const platform::system::PathRefused& refused) {
        throw FileNotServed(refused.name(), refused.reason());
    }
}

}  // namespace

FolderFileSource::FolderFileSource(const fs::path& root, std::uintmax_t sizeCap)
    : root_(root, "the host's file folder"), sizeCap_(sizeCap) {}

SourcedFile FolderFileSource::read(std::string_view name) const {
    const fs::path file = resolve(root_, name);
    // The error_code form reports a missing file through error, so it can be given the host's own
    // exception.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        throw FileNotServed(std::string(name), "cannot be read: " + error.message());
    }
    // Checked before the buffer is allocated; a file of exactly the cap still passes.
    if (size > sizeCap_) {
        throw FileNotServed(std::string(name), "is larger than " + std::to_string(sizeCap_) + " bytes");
    }
    std::ifstream in(file, std::ios::binary);
    SourcedFile sourced{.bytes = std::vector<std::byte>(size), .folder = file.parent_path(), .sizeCap = sizeCap_};
    // A file that shrank makes the read fail, and one that grew leaves a byte for peek to find.
    in.read(reinterpret_cast<char*>(sourced.bytes.data()), static_cast<std::streamsize>(size));
    // A file that changed size while being read would give a torn answer; refuse it instead.
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        throw FileNotServed(std::string(name), "cannot be read");
    }
    return sourced;
}

}  // namespace sim::host
