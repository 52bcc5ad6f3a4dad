#pragma once

#include <stdexcept>
#include <string>

namespace brx::corvid::games::errors {

// The framework's own error type: a message and a numeric id.
class GameEngineError : public std::runtime_error {
public:
    explicit GameEngineError(const std::string& message = "", int id = 0)
        : std::runtime_error(message), errorID_(id) {}

    int errorID() const noexcept { return errorID_; }

private:
    int errorID_;
};

}  // namespace brx::corvid::games::errors
