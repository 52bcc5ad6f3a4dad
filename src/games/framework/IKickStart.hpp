#pragma once

#include <memory>
#include <string_view>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Event.hpp"
#include "platform/host/ICorvidApi.hpp"

namespace brx::corvid::games::framework {

// How the module class holds its game's start-up object.
class IKickStart {
public:
    // Ids of the start-up object's own file requests, which no package resource may take.
    static constexpr std::string_view DEFAULT_RULESET_ID = "defaultRuleset";
    static constexpr std::string_view RULESET_ID = "ruleset";
    static constexpr std::string_view CONFIG_ID = "config";

    virtual ~IKickStart() = default;
    virtual void onInit(platform::events::Event& event) = 0;
    virtual void onSystemReady(platform::events::Event& event) = 0;
    virtual void onExit(platform::events::Event& event) = 0;
    virtual void registerPublishers() = 0;
    virtual void setup(std::shared_ptr<platform::host::ICorvidApi> api,
                       std::shared_ptr<platform::display::DisplayObjectContainer> container) = 0;
};

}  // namespace brx::corvid::games::framework
