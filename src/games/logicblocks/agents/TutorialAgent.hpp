#pragma once

#include <memory>
#include <string_view>

#include "games/logicblocks/agents/OnceConfiguredAgent.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::logicblocks::agents {

// The tutorial picture with its close button, laid over the table the first time a player opens a
// kind of game. Closing it stores that it was shown, under the game-set record's `type`, so that it
// never comes back for that kind of game; while it is on view the pages do not turn.
class TutorialAgent : public OnceConfiguredAgent {
public:
    static constexpr std::string_view PUBLISHER_NAME = "TUTORIAL_AGENT";
    // No payload: the overlay is on view.
    static constexpr std::string_view SERVICE_SHOW = "SHOW";
    // No payload: the player closed the overlay.
    static constexpr std::string_view SERVICE_HIDE = "HIDE";
    // Any non-empty text stored under it means shown.
    static constexpr std::string_view STORE_TUTORIAL_DISPLAYED = "tutorialdisplayed";
    static constexpr std::string_view STORED_VALUE = "true";

    TutorialAgent();

    void defineServices() override;
    // Never fails.
    void dispose() override;

    // Whether the storage said that the tutorial had been shown before.
    bool shownBefore() const noexcept { return shownBefore_; }
    const std::shared_ptr<platform::display::MovieClip>& overlay() const noexcept { return overlay_; }
    const std::shared_ptr<platform::display::MovieClip>& closeButton() const noexcept { return close_; }

protected:
    void configure() override;

private:
    void onClose(platform::events::Event& event);
    void stopListeningToClose() noexcept;
    void removeFromLayer();

    bool shownBefore_ = false;
    std::shared_ptr<platform::display::MovieClip> overlay_;
    std::shared_ptr<platform::display::MovieClip> close_;
    platform::lang::ConnectionList closeConnections_;
};

}  // namespace brx::corvid::games::logicblocks::agents
