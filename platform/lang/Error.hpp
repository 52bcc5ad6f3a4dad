#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform::lang {

// The runtime's error object: a message with an error id and the name of its kind ("Error",
// "IOError", ...). Code that the runtime would raise with an id raises one of these.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0, std::string name = "Error")
        : std::runtime_error(message), errorID_(errorID), name_(std::move(name)) {}

    int errorID() const noexcept { return errorID_; }
    const std::string& name() const noexcept { return name_; }
    std::string message() const { return what(); }

private:
    int errorID_;
    std::string name_;
};

}  // namespace platform::lang
