#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sim/host/FileSource.hpp"

namespace sim::host {

// Files a test puts in by name. Putting a name again replaces its file.
class MemoryFileSource : public FileSource {
public:
    // `folder` is what every SourcedFile gives as its folder.
    explicit MemoryFileSource(std::filesystem::path folder = {});

    void put(std::string_view name, std::string_view text);
    void put(std::string_view name, std::vector<std::byte> bytes);

    SourcedFile read(std::string_view name) const override;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::vector<std::byte>, std::less<>> files_;
};

}  // namespace sim::host
