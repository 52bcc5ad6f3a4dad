#pragma once

#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/logicblocks/agents/TutorialAgent.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::console {

// The one-time tutorial: a picture over the table with a close button, both made from the classes the
// `tutorial` section names in the tutorial package. It is set up once both the section and the
// package's arrival are in, in either order, and only while the player has not closed it before; the
// close stores that in the host's storage, so that the package is not even fetched again. "SHOW" and
// "HIDE" bracket the time it is on screen, during which the pages do not move.
class TutorialDisplay : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "TUTORIAL_DISPLAY";
    // No payload: the picture and its close button are on screen.
    static constexpr std::string_view SERVICE_SHOW = "SHOW";
    // No payload: the player has closed it.
    static constexpr std::string_view SERVICE_HIDE = "HIDE";
    // The request id of the tutorial package.
    static constexpr std::string_view FILE_NAME = "Tutorial";
    // The framework tutorial's flag, in the bucket of the game set's `type`.
    static constexpr std::string_view STORE_TUTORIAL_DISPLAYED =
        logicblocks::agents::TutorialAgent::STORE_TUTORIAL_DISPLAYED;

    TutorialDisplay();

    // Whether the module's `type` bucket holds anything but the empty text under the key.
    static bool hasStoredData(std::string_view key);

    void defineServices() override;
    // Stops following the close button and takes the picture and the button off their layer.
    void dispose() override;

    // While shown, for tests; null otherwise.
    const std::shared_ptr<platform::display::DisplayObject>& picture() const noexcept { return picture_; }
    const std::shared_ptr<platform::display::DisplayObject>& closeButton() const noexcept { return close_; }

private:
    using TransportLayer = framework::server::TransportLayer;

    void onSection(TransportLayer& record);
    void onFile(TransportLayer& record);
    void trySetup();
    // A class no fetched package defines is an error naming it.
    void setup();
    void onClose(platform::events::Event& event);
    void takeOff();

    platform::xml::Node section_;
    bool sectionIn_ = false;
    bool packageIn_ = false;
    bool setupRun_ = false;
    std::shared_ptr<platform::display::DisplayObject> picture_;
    std::shared_ptr<platform::display::DisplayObject> close_;
    // The close button's clicks while shown.
    platform::lang::ConnectionList clicks_;
};

}  // namespace brx::corvid::games::roulette::console
