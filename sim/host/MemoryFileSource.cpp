/*
 * Serves files from a map in memory, where put stores the bytes under a name and read looks them
 * up by that exact name. An unknown name throws FileNotServed.
 */
#include "sim/host/MemoryFileSource.hpp"

#include <utility>

#include "sim/host/FileNotServed.hpp"

namespace sim::host {

MemoryFileSource::MemoryFileSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

void MemoryFileSource::put(std::string_view name, std::string_view text) {
    const auto* first = reinterpret_cast<const std::byte*>(text.data());
    // Copies exactly the bytes of the view, with no terminating zero added.
    put(name, std::vector<std::byte>(first, first + text.size()));
}

void MemoryFileSource::put(std::string_view name, std::vector<std::byte> bytes) {
    files_.insert_or_assign(std::string(name), std::move(bytes));
}

SourcedFile MemoryFileSource::read(std::string_view name) const {
    const auto file = files_.find(name);
    if (file == files_.end()) {
        throw FileNotServed(std::string(name), "is not among the host's files");
    }
    return {.bytes = file->second, .folder = folder_};
}

}  // namespace sim::host
