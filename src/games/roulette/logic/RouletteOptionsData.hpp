#pragma once

#include "games/logicblocks/data/OptionsData.hpp"

namespace brx::corvid::games::roulette::logic {

// The framework's options publisher under its own name, services and description. The roulette has no
// response publisher whose completion would re-read the stored options, so they are re-read when the
// round logic announces "REFRESH", at a priority above the request agent's: the options published then
// are the stored ones before the first request goes out.
class RouletteOptionsData : public logicblocks::data::OptionsData {
protected:
    void defineSubscribers() override;
};

}  // namespace brx::corvid::games::roulette::logic
