#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Point.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::felt {

// Synthetic taps for a harness: setting betPosition to a rect id presses and releases the event layer
// at that rect's integer centre, the point in felt units used as it is as a stage position (so it
// reaches the rect when the felt lies at the stage origin at scale 0.5). Nothing in the module sets
// it.
class BetAutomation : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_BET_AUTOMATION";
    static constexpr std::string_view SERVICE_PLACE_AUTOMATION_BET = "PLACE_AUTOMATION_BET";
    static constexpr std::string_view EVENT_LAYER = "EventLayer";

    BetAutomation();

    void defineServices() override;
    void setBetPosition(std::string_view id);

    // Where the tap for a rect id falls: (0, 0) when the section has no such rect.
    platform::display::Point tapPoint(std::string_view id) const;
    // The section a rect id is looked for in.
    static std::string sectionOf(std::string_view id);

private:
    void onConfig(framework::server::TransportLayer& record);
    void onLayers(framework::server::TransportLayer& record);

    platform::xml::Node config_;
    std::weak_ptr<platform::display::DisplayObjectContainer> eventLayer_;
};

}  // namespace brx::corvid::games::roulette::felt
