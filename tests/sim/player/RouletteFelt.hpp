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

// The middle of the bet spot `id` on the stage, from the rects of the <felthitarea> of the game's
// configuration in `gameFolder` and where the felt layer shows its content (drawn at twice the
// design units). A spot the felt does not have fails the test.
inline platform::display::Point spot(const std::filesystem::path& gameFolder, std::string_view id) {
    std::ifstream in(gameFolder / "zerowheel_config.xml");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto config = platform::xml::Document::parse(text);
    const auto grid = brx::corvid::games::roulette::felt::FeltHitArea::read(config.root().child("felthitarea"));
    const auto felt = std::dynamic_pointer_cast<brx::corvid::games::roulette::multitouch::GestureSprite>(
        brx::corvid::games::framework::StageReference::getLevel("FeltLayer"));
    for (const auto& group : grid) {
        for (const auto& each : group) {
            if (each.name() == id && felt) {
                const auto& rect = each.rect;
                return felt->content()->localToGlobal({2 * (rect.left + rect.width / 2), 2 * (rect.top + rect.height / 2)});
            }
        }
    }
    ADD_FAILURE() << "no felt spot " << id;
    return {};
}

}  // namespace sim::player::roulette_felt
