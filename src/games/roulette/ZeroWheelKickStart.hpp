#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "games/framework/KickStart.hpp"
#include "games/roulette/console/TutorialDisplay.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/lang/Connection.hpp"

namespace brx::corvid::games::roulette {

// The roulette's start-up object. It keeps the framework's host wiring and exit chain, and replaces
// its initialisation: at module-init it prepares the shared art (which sets the chip sizes), creates
// the object pools, starts the frame clock, fills the background, registers the roulette's publishers and
// asks for its files one after another: "config", "RealMoney", "Sounds", "Tutorial" (only while the tutorial
// has not been shown) and "Strings". Each file is asked for only once the previous one has arrived and its
// publication has run to the end. A file the host could not give stops the chain with an error naming
// it. Every server answer goes to the roulette's parser.
//
// Its clean-up stops and removes the sound group and the frame handler before the framework's, and
// disposes the art manager, the object pools and the bet tables after it.
class ZeroWheelKickStart : public framework::KickStart {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.roulette.ZeroWheelKickStart";

    static constexpr std::string_view FILE_CONFIG = "config";
    static constexpr std::string_view FILE_REAL_MONEY = "RealMoney";
    static constexpr std::string_view FILE_SOUNDS = "Sounds";
    static constexpr std::string_view FILE_TUTORIAL = console::TutorialDisplay::FILE_NAME;
    static constexpr std::string_view FILE_STRINGS = "Strings";
    // File names in the game folder; the packages take the package extension.
    static constexpr std::string_view REAL_MONEY_PACKAGE = "winrealmoney";
    static constexpr std::string_view SOUNDS_PACKAGE = "zerowheel_sounds";
    static constexpr std::string_view TUTORIAL_PACKAGE = "tutorial-roulette";
    static constexpr std::string_view STRINGS_FILE = "strings.xml";

    static constexpr double FRAME_RATE = 30;
    static constexpr std::uint32_t BACKGROUND = 0x355460;

    // The 50 sounds, in the order the host is given them: the numbers 0 to 36, then the calls and effects.
    static const std::array<std::string, 50>& SOUND_IDS();

    ZeroWheelKickStart();

    void setup(std::shared_ptr<platform::host::ICorvidApi> api,
               std::shared_ptr<platform::display::DisplayObjectContainer> container) override;
    void onInit(platform::events::Event& event) override;
    void registerPublishers() override;
    void onPacketReceived(platform::events::Event& event) override;
    void onFileLoaded(platform::events::Event& event) override;
    void requestStrings();
    // Advances the frame clock, once per frame.
    void update(platform::events::Event& event);
    void dispose() override;

    // Adds what the roulette keeps in the process to the framework's fresh-start list.
    static void joinFreshStart();

private:
    void requestPackage(std::string_view id, std::string_view name);
    void fileReceived(const std::shared_ptr<const platform::host::FileResponse>& response);
    void fillBackground(bool fill);

    platform::lang::ConnectionList frame_;
};

}  // namespace brx::corvid::games::roulette
