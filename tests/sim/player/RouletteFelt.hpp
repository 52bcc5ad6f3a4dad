#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "games/framework/StageReference.hpp"
#include "games/roulette/felt/FeltHitArea.hpp"
#include "games/roulette/multitouch/GestureSprite.hpp"
#include "platform/display/Point.hpp"
#include "platform/xml/Document.hpp"

namespace sim::player::roulette_felt {

// The bet spots of the <felthitarea> of the game's configuration in `gameFolder`, in felt design units.
inline brx::corvid::games::roulette::felt::FeltHitArea::Grid spots(const std::filesystem::path& gameFolder) {
    std::ifstream in(gameFolder / "zerowheel_config.xml");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto config = platform::xml::Document::parse(text);
    return brx::corvid::games::roulette::felt::FeltHitArea::read(config.root().child("felthitarea"));
}

inline platform::display::Point middle(const brx::corvid::games::roulette::felt::FeltRectButton& spot) {
    return {spot.rect.left + spot.rect.width / 2, spot.rect.top + spot.rect.height / 2};
}

// The middle of the bet spot `id` on the stage, from the felt's spots and where the felt layer shows
// its content (drawn at twice the design units). A spot the felt does not have fails the test.
inline platform::display::Point spot(const std::filesystem::path& gameFolder, std::string_view id) {
    const auto felt = std::dynamic_pointer_cast<brx::corvid::games::roulette::multitouch::GestureSprite>(
        brx::corvid::games::framework::StageReference::getLevel("FeltLayer"));
    for (const auto& group : spots(gameFolder)) {
        for (const auto& each : group) {
            if (each.name() == id && felt) {
                const platform::display::Point at = middle(each);
                return felt->content()->localToGlobal({2 * at.x, 2 * at.y});
            }
        }
    }
    ADD_FAILURE() << "no felt spot " << id;
    return {};
}

}  // namespace sim::player::roulette_felt
