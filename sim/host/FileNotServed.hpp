#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace sim::host {

// A name the host cannot answer with a file; what() gives the name and the reason.
class FileNotServed : public std::runtime_error {
public:
    FileNotServed(std::string name, const std::string& reason)
        : std::runtime_error("file \"" + name + "\" " + reason), name_(std::move(name)) {}

    const std::string& name() const noexcept { return name_; }

private:
    std::string name_;
};

}  // namespace sim::host
