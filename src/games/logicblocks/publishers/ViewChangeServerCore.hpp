#pragma once

#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "platform/host/PreloaderTextLabel.hpp"

namespace brx::corvid::games::logicblocks::publishers {

// Holds the game's current view and announces it after every update of the game-state agent; the
// loader picks the files to load next by it.
class ViewChangeServerCore : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_VIEW_CHANGE";
    // Payload: the current view's name (std::string).
    static constexpr std::string_view SERVICE_UPDATE = "UPDATE";

    static constexpr std::string_view PRELOAD = "PRELOAD";
    static constexpr std::string_view FREEGAMES = "FREEGAMES";
    static constexpr std::string_view CONFIGS = "CONFIGS";
    static constexpr std::string_view INTRO = "INTRO";
    static constexpr std::string_view BASEGAME = "BASEGAME";

    ViewChangeServerCore();

    void defineServices() override;

    const std::string& view() const noexcept { return view_; }
    // The preloader's label while a view's files load.
    platform::host::PreloaderTextLabel viewText() const noexcept { return viewText_; }

protected:
    // Derives the view and its label from the game's state; the base keeps them.
    virtual void updateState() {}

    std::string view_{PRELOAD};
    platform::host::PreloaderTextLabel viewText_ = platform::host::PreloaderTextLabel::LOADING;

private:
    void onUpdate(framework::server::TransportLayer& record);
};

}  // namespace brx::corvid::games::logicblocks::publishers
