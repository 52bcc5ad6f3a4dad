#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::art {

// What the host is told when the package arrives: the sounds to register, and free key/values.
struct LoadInfoModel {
    std::vector<std::string> soundIds;  // ids of sound symbols, in package order
    std::map<std::string, std::string, std::less<>> values;

    friend bool operator==(const LoadInfoModel&, const LoadInfoModel&) = default;
};

}  // namespace platform::art
