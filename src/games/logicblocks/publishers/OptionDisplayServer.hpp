#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/components/ui/ArtButton.hpp"
#include "games/components/ui/CheckOption.hpp"
#include "games/logicblocks/agents/OnceConfiguredAgent.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::logicblocks::publishers {

// The options page on one of the swipe pages: static art (one piece may link to responsible-gaming
// information), a check box per option, and buttons to play for real money, open the bank and leave.
// It builds itself once its four conditions hold: the conductor is ready, the `options` section has
// arrived, a ready view has listed "DEVICE_OPTION_SERVER" and the swipe pages exist. Every check-box
// change is stored at once and reported on "UPDATE" (a dataTypes::TransOptionsData), which the
// options data takes over. While the pages are dragged, none of the page's controls respond; they
// respond again from the clock's turn after the drag's end.
//
// The roulette extends it: defineSubscribers(), setup(), onUpdate() and the readiness getters are
// overridable; an override of setup() or defineSubscribers() calls the base.
class OptionDisplayServer : public agents::OnceConfiguredAgent {
public:
    static constexpr std::string_view PUBLISHER_NAME = "DEVICE_OPTION_SERVER";
    // Registered; never published.
    static constexpr std::string_view SERVICE_OPTIONS_OPEN = "OPEN";
    // Payload: a dataTypes::TransOptionsData, after set-up and after every check-box change.
    static constexpr std::string_view SERVICE_OPTIONS_UPDATE = "UPDATE";
    // Names no registered service.
    static constexpr std::string_view SERVICE_OPTIONS_CLOSE = "CLOSE";

    static constexpr std::string_view REAL_PLAY = "realplay";
    static constexpr std::string_view BANK = "banking";
    static constexpr std::string_view EXIT = "back";
    static constexpr std::string_view GAME_SOUNDS_OFF = "switchOffAllGameSounds";
    static constexpr std::string_view ALL_SOUNDS_OFF = "switchOffAllSounds";
    static constexpr std::string_view BG_SOUNDS_OFF = "switchOffBgSounds";
    static constexpr std::string_view WIN_SOUNDS_OFF = "switchOffWinSounds";
    // The art whose tap opens the host's casino setting of the same name.
    static constexpr std::string_view RESPONSIBLE_GAMING = "ResponsibleGaming";

    OptionDisplayServer();
    OptionDisplayServer(const OptionDisplayServer&) = delete;
    OptionDisplayServer& operator=(const OptionDisplayServer&) = delete;

    // Registers "OPEN" and "UPDATE", then calls defineSubscribers().
    void defineServices() override;

    // Publishes the page's sound options and the conductor's options publisher's coins and gestures.
    virtual void onUpdate(platform::events::Event* event = nullptr);

    // The checked state of that check box; false when the page has none.
    bool switchOffAllSounds() const { return getCheckBoxValue(ALL_SOUNDS_OFF); }
    bool switchOffAllGameSounds() const { return getCheckBoxValue(GAME_SOUNDS_OFF); }
    bool switchOffBgSounds() const { return getCheckBoxValue(BG_SOUNDS_OFF); }
    bool switchOffWinSounds() const { return getCheckBoxValue(WIN_SOUNDS_OFF); }

    // Every button stops responding and shows its "Active" frame, so that it looks ready meanwhile.
    void disableButtons();
    void disableButton(std::string_view name);
    void disableCheckboxes();

    bool canShow() const override { return isReady(); }
    // Set up, and the player may play the first progressive jackpot when the response data has one.
    bool canDo() const override;
    // Also waits for the swipe pages.
    bool canConfig() const override { return OnceConfiguredAgent::canConfig() && pagesLoaded_; }

    // The page's parts, for the roulette's version and for tests; null when absent.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& page() const noexcept { return page_; }
    std::shared_ptr<components::ui::CheckOption> checkBox(std::string_view name) const;
    std::shared_ptr<components::ui::ArtButton> button(std::string_view name) const;
    const std::vector<std::shared_ptr<platform::display::DisplayObjectContainer>>& art() const noexcept {
        return art_;
    }

    // Stops at the first failure, unreported: the section, the check boxes, the buttons, then the
    // publisher's own disposal and the page.
    void dispose() override;

protected:
    using TransportLayer = framework::server::TransportLayer;

    virtual void defineSubscribers();
    // Runs once: finds the page, builds art, check boxes and buttons, and publishes "UPDATE".
    virtual void setup();
    void configure() final { setup(); }
    void configureAssets();
    void configureCheckBoxes();
    void configureButtons();
    void onPagesLoaded(TransportLayer& record);
    // The swipe pages have announced "LOADED".
    bool pagesLoaded() const noexcept { return pagesLoaded_; }
    bool getCheckBoxValue(std::string_view name) const;

private:
    void onTouchUpdate(TransportLayer& record);
    void onTouchEnd(TransportLayer& record);
    void findPage();
    // The element's asset id; none is an error naming the element.
    std::string assetOf(const platform::xml::Node& element, std::string_view attribute) const;
    void linkResponsibleGaming(const std::shared_ptr<platform::display::DisplayObjectContainer>& art);
    void onResponsibleGamingTap(platform::events::Event& event);
    std::function<void()> buttonAction(std::string_view name) const;
    void enableControls();
    void cancelEnabling() noexcept;
    void disposeParts();

    bool pagesLoaded_ = false;
    std::shared_ptr<platform::display::DisplayObjectContainer> page_;
    std::vector<std::shared_ptr<platform::display::DisplayObjectContainer>> art_;
    std::vector<std::shared_ptr<components::ui::CheckOption>> checkBoxes_;
    std::vector<std::pair<std::string, std::shared_ptr<components::ui::ArtButton>>> buttons_;
    // The checked address the responsible-gaming art opens.
    std::string responsibleGamingAddress_;
    // False while the pages are dragged: the link is as dead as the other controls.
    bool linkLive_ = true;
    // The check boxes' updates and the responsible-gaming art's tap, ended with the parts.
    platform::lang::ConnectionList parts_;
    // The controls' return after a drag, pending.
    platform::lang::ConnectionList enabling_;
};

}  // namespace brx::corvid::games::logicblocks::publishers
