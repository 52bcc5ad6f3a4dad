#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform::host {

// The casino's settings, as name and text.
class ICasinoSettings {
public:
    using Information = std::map<std::string, std::string, std::less<>>;

    virtual ~ICasinoSettings() = default;
    // Null when the host has none.
    virtual const Information* information() const = 0;
};

}  // namespace platform::host
