#pragma once

#include <exception>
#include <string>

namespace test_support {

// The message of what `action` throws, or "" when it throws nothing.
template <class Action>
std::string errorText(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace test_support
