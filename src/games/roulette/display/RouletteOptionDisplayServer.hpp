#pragma once

#include <string_view>

#include "games/logicblocks/data/OptionsData.hpp"
#include "games/logicblocks/publishers/OptionDisplayServer.hpp"

namespace brx::corvid::games::roulette::display {

// The framework's options page under its own name, services and description. It is built once the
// `options` section, the pages' "LOADED" and the roulette's string table ("Strings", the last file of
// the start-up chain) are in, so that every label finds its text; then it is scaled to the screen and
// centred vertically. Its updates carry the coin and gesture options of the options publisher. The
// real-play, banking and back buttons only call the host, as the framework's page does.
class RouletteOptionDisplayServer : public logicblocks::publishers::OptionDisplayServer {
public:
    // The request id of the string table.
    static constexpr std::string_view FILE_STRINGS = "Strings";
    // The design the page's art is drawn for.
    static constexpr double DESIGN_WIDTH = 800;
    static constexpr double DESIGN_HEIGHT = 480;

    bool canConfig() const override { return !isReady() && sectionArrived() && pagesLoaded() && stringsIn_; }
    // No progressive jackpot in the roulette: set up is enough.
    bool canDo() const override { return isReady(); }
    // The four sound boxes, and the options publisher's coins and gestures.
    void onUpdate(platform::events::Event* event = nullptr) override;
    // The parent's disposal, then the asset registry's, whose art the page showed.
    void dispose() override;

protected:
    void defineSubscribers() override;
    // The parent's set-up, then the page is scaled and centred.
    void setup() override;

private:
    using TransportLayer = framework::server::TransportLayer;

    void onFile(TransportLayer& record);
    void fitPage();
    // Looked up on first use and held from then on.
    logicblocks::data::OptionsData& options();

    bool stringsIn_ = false;
    logicblocks::data::OptionsData* options_ = nullptr;
};

}  // namespace brx::corvid::games::roulette::display
