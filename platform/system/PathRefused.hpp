#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform::system {

// A name from outside input that would read something outside its folder, or nothing at all.
class PathRefused : public std::runtime_error {
public:
    PathRefused(std::string name, std::string reason)
        : std::runtime_error("file \"" + name + "\" " + reason),
          name_(std::move(name)),
          reason_(std::move(reason)) {}

    const std::string& name() const noexcept { return name_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string name_;
    std::string reason_;
};

}  // namespace platform::system
