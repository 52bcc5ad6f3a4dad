#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/xml/Node.hpp"
#include "tablegames/silverdeal/utility/ConsoleServices.hpp"

namespace brx::corvid::tablegames::silverdeal::table::buttons {
class BlackjackButton;
}

namespace brx::corvid::tablegames::silverdeal::agents {

// The console ("PUBLISHER_ON_CONSOLEAGENT", ConsoleServices): the player's controls on the felt: nine
// buttons, the paytable button and the balance. A click becomes a click service for the round director; an
// enabling shows exactly the buttons the round allows, and between a click and the next enabling every button
// is hidden and the host is busy.
class ConsoleAgent : public games::framework::server::Publisher, public utility::ConsoleServices {
public:
    static constexpr std::string_view BTN_PAYTABLE = "btn_Paytable";
    static constexpr std::string_view BALANCE_AREA = "BalanceArea";
    static constexpr std::string_view NUM_CLIP = "numClip";
    static constexpr std::string_view BALANCE_FIELD = "balance";
    static constexpr std::string_view BALANCE_PLACEHOLDER = "0000.00";

    ConsoleAgent();
    ~ConsoleAgent() override;

    void defineServices() override;

    // Null for an id the console does not hold.
    table::buttons::BlackjackButton* button(std::string_view id) const;
    // Whether the button is shown.
    bool shown(std::string_view id) const;
    // "btn_Deal btn_Clear", the shown buttons in id order; for traces and tests.
    std::string shownButtons() const;
    std::string balanceText() const;
    bool built() const noexcept { return balanceArea_ != nullptr; }

    void dispose() override;

private:
    using TransportLayer = games::framework::server::TransportLayer;

    void onCreateConsole(TransportLayer& record);
    void onEnableConsole(TransportLayer& record);
    void onDisableConsole(TransportLayer& record);
    void onEnableButton(TransportLayer& record);
    void onDisableButton(TransportLayer& record);
    void onBalanceUpdate(TransportLayer& record);

    void buildButton(const platform::xml::Node& element, platform::display::DisplayObjectContainer& felt);
    void buildPaytable(const platform::xml::Node& element, platform::display::DisplayObjectContainer& felt);
    void buildBalance(const platform::xml::Node& section, platform::display::DisplayObjectContainer& felt);
    void onButtonClicked(const std::string& id);
    void onPaytableClicked(platform::events::Event& event);
    // The paytable is side page 1.
    static void turnToPaytable();
    void disableConsole();
    void show(std::string_view id, bool visible);
    void hideAll();

    platform::xml::Node section_;
    std::map<std::string, std::shared_ptr<table::buttons::BlackjackButton>, std::less<>> buttons_;
    std::shared_ptr<platform::display::MovieClip> paytable_;
    std::shared_ptr<platform::display::MovieClip> balanceArea_;
    std::shared_ptr<platform::display::TextField> balanceText_;
    // The pay-table button's release.
    platform::lang::ConnectionList connections_;
};

}  // namespace brx::corvid::tablegames::silverdeal::agents
