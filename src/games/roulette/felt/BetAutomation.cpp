/*
 * Turns a rect id into a press and a release on the event layer. The id's prefix picks a section
 * of the config, the rect with that id gives a centre point, and both mouse events are dispatched
 * there. Config and layer arrive through separate subscriptions, so either may be absent when an
 * id is set: without the layer nothing is sent, without the config the tap falls on (0, 0).
 */
#include "games/roulette/felt/BetAutomation.hpp"

#include <cmath>

#include "games/framework/Diplomat.hpp"
#include "games/framework/StageReference.hpp"
#include "games/roulette/logic/RouletteLogic.hpp"
#include "games/roulette/util/ConfigSection.hpp"
#include "platform/display/MouseEvent.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::roulette::felt {

using framework::server::TransportLayer;
using logic::RouletteLogic;

BetAutomation::BetAutomation() : Publisher(PUBLISHER_NAME) {
    setClassDescription("brx.corvid.games.roulette.felt.BetAutomation");
}

void BetAutomation::defineServices() {
    registerService(SERVICE_PLACE_AUTOMATION_BET);
    framework::Diplomat::subscribe(this, &BetAutomation::onConfig, RouletteLogic::PUBLISHER_NAME,
                                   RouletteLogic::SERVICE_CONFIG_FELT_HIT_AREA);
    framework::Diplomat::subscribe(this, &BetAutomation::onLayers, RouletteLogic::PUBLISHER_NAME,
                                   RouletteLogic::SERVICE_LAYERS);
}

void BetAutomation::onConfig(TransportLayer& record) {
    config_ = util::ConfigSection::only(record, "felthitarea");
}

void BetAutomation::onLayers(TransportLayer&) {
    // Held weakly, so this class doesn't keep the layer alive; setBetPosition() locks it for each
    // use.
    eventLayer_ = framework::StageReference::getLevel(EVENT_LAYER);
}

std::string BetAutomation::sectionOf(std::string_view id) {
    // For "column_2" the cut is at 6, which leaves "column"; that becomes "dozen" and the result
    // is "dozens".
    const auto cut = id.find('_');
    // An id without "_" loses its last character instead.
    std::string name(cut == std::string_view::npos ? id.substr(0, id.empty() ? 0 : id.size() - 1)
                                                   : id.substr(0, cut));
    if (name == "oddEven" || name == "redBlack" || name == "18") {
        name = "even";
    } else if (name == "column") {
        name = "dozen";
    }
    if (name == "even") {
        return "even";
    }
    if (name == "dozen") {
        return "dozens";
    }
    for (const std::string_view known :
         {"single", "split", "street", "square", "basket", "line", "special"}) {
        if (name == known) {
            return name;
        }
    }
    // An unknown prefix or an empty id ends up here.
    return "special";
}

platform::display::Point BetAutomation::tapPoint(std::string_view id) const {
    if (!config_) {
        return {};
    }
    for (const auto& rect : config_.child(sectionOf(id)).children("rect")) {
        if (rect.attributeOr("id", "") != id) {
            continue;
        }
        // A value that isn't finite counts as 0, and fractions are dropped before the centre is
        // worked out: x = 10.7 and width = 25 give 10 + 12.5, truncated to 22.
        const auto whole = [&rect](std::string_view name) {
            const double v = platform::lang::toNumber(rect.attributeOr(name, ""));
            return std::isfinite(v) ? std::trunc(v) : 0.0;
        };
        return {std::trunc(whole("x") + whole("width") / 2), std::trunc(whole("y") + whole("height") / 2)};
    }
    return {};
}

void BetAutomation::setBetPosition(std::string_view id) {
    const auto layer = eventLayer_.lock();
    if (!layer) {
        return;
    }
    const platform::display::Point at = tapPoint(id);
    // The press has to come first: FeltController remembers a spot on the press and tests the
    // release against it.
    for (const std::string_view type :
         {platform::display::MouseEvent::MOUSE_DOWN, platform::display::MouseEvent::MOUSE_UP}) {
        platform::display::MouseEvent tap(type, true);
        tap.stageX = at.x;
        tap.stageY = at.y;
        tap.localX = at.x;
        tap.localY = at.y;
        layer->dispatchEvent(tap);
    }
}

}  // namespace brx::corvid::games::roulette::felt
