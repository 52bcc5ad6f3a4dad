#pragma once

#include <string>

namespace pocketforge::velmar {

// Receives the status events of one loaded plug-in: the code after the plug-in id and the level.
class IPluginCallback {
public:
    virtual ~IPluginCallback() = default;
    virtual void handleEvent(const std::string& code, const std::string& level) = 0;
};

}  // namespace pocketforge::velmar
