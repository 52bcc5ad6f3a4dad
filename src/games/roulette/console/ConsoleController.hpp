#pragma once

#include <memory>
#include <string_view>

#include "games/dataTypes/Money.hpp"
#include "games/framework/server/Publisher.hpp"
#include "games/roulette/console/ChipSelector.hpp"
#include "games/roulette/console/HistoryDisplay.hpp"
#include "games/roulette/rendering/CollectChipPile.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/SimpleButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/lang/Connection.hpp"

namespace brx::corvid::games::roulette::console {

// The strip along the bottom of the roulette: balance, the one amount text (bet total while betting,
// win after a spin) with its label, the last seven numbers, the chip carousel, Spin, Clear and Rebet,
// the win pile, and a dark lens over the felt's bottom while the felt is zoomed in. It keeps no money:
// every amount arrives in a publication of the round logic, whose states decide what shows.
class ConsoleController : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_CONSOLE_CONTROLLER";
    static constexpr std::string_view SERVICE_READY = "READY";
    static constexpr std::string_view SERVICE_CONSOLE_CLEAR = "CONSOLE_CLEAR";
    static constexpr std::string_view SERVICE_CONSOLE_SPIN = "CONSOLE_SPIN";
    static constexpr std::string_view SERVICE_CONSOLE_REBET = "CONSOLE_REBET";
    static constexpr std::string_view SERVICE_CHIP_SELECTOR_CHANGE = "CHIP_SELECTOR_CHANGE";
    static constexpr std::string_view SERVICE_CHIP_SIZES_VALIDATED = "CHIP_SIZES_VALIDATED";

    static constexpr std::string_view CONSOLE_LAYER = "ConsoleLayer";
    static constexpr std::string_view FELT_LAYER = "FeltLayer";
    static constexpr std::string_view SOUND_GROUP = "Roulette";
    static constexpr std::uint32_t AMOUNT_COLOUR = 0xE5E992;
    // The top of the win and bet plates, console units.
    static constexpr double WIN_PLATE_Y = 57;

    ConsoleController();

    void defineServices() override;
    void dispose() override;

    void updateBalance(const dataTypes::Money& amount);
    void updateWin(const dataTypes::Money& amount);

    // What the tests and the promotion look at.
    const std::shared_ptr<platform::display::Sprite>& container() const noexcept { return container_; }
    const std::shared_ptr<platform::display::SimpleButton>& spinButton() const noexcept { return spin_; }
    const std::shared_ptr<platform::display::SimpleButton>& clearButton() const noexcept { return clear_; }
    const std::shared_ptr<platform::display::SimpleButton>& rebetButton() const noexcept { return rebet_; }
    const std::shared_ptr<HistoryDisplay>& history() const noexcept { return history_; }
    const std::shared_ptr<ChipSelector>& selector() const noexcept { return selector_; }
    const std::shared_ptr<platform::display::TextField>& balanceText() const noexcept { return balance_; }
    const std::shared_ptr<platform::display::TextField>& winText() const noexcept { return winText_; }
    double scaleFactor() const noexcept { return scaleFactor_; }
    bool hasRebetState() const noexcept { return hasRebetState_; }
    std::size_t clickListeners() const noexcept { return clicks_.size(); }

    // Shrinks a translated label until it fits its field, never below the UI kit's smallest size.
    static void resizeLabel(platform::display::TextField& field);

private:
    using TransportLayer = framework::server::TransportLayer;
    enum class Sizing { none, left, centre };

    void onLayers(TransportLayer& record);
    void onRefresh(TransportLayer& record);
    void onStateChange(TransportLayer& record);
    void onFadeOutComplete(TransportLayer& record);
    void onBalance(TransportLayer& record);
    void onBet(TransportLayer& record);
    void onClearFelt(TransportLayer& record);
    void onWin(TransportLayer& record);
    void onWinAnimation(TransportLayer& record);
    void onComponentsReady(TransportLayer& record);

    void initView();
    void initEvents();
    void place();
    void translate();
    void setTranslatedText(const std::shared_ptr<platform::display::DisplayObject>& target,
                           std::string_view id, Sizing sizing);
    void add(const std::shared_ptr<platform::display::DisplayObject>& part);
    void remove(const std::shared_ptr<platform::display::DisplayObject>& part);
    bool shows(const std::shared_ptr<platform::display::DisplayObject>& part) const;
    void showBetDisplay();
    void showWinDisplay();
    void zoomIn();
    void zoomOut();
    void click(std::string_view service);

    std::shared_ptr<platform::display::DisplayObjectContainer> consoleLayer_;
    std::shared_ptr<platform::display::DisplayObjectContainer> feltLayer_;
    std::shared_ptr<platform::display::Sprite> container_;
    std::shared_ptr<platform::display::DisplayObject> balanceLabel_;
    std::shared_ptr<platform::display::TextField> balance_;
    std::shared_ptr<HistoryDisplay> history_;
    std::shared_ptr<platform::display::DisplayObject> winLabel_;
    std::shared_ptr<platform::display::DisplayObject> betLabel_;
    std::shared_ptr<platform::display::TextField> winText_;
    std::shared_ptr<platform::display::SimpleButton> spin_;
    std::shared_ptr<platform::display::SimpleButton> clear_;
    std::shared_ptr<platform::display::SimpleButton> rebet_;
    std::shared_ptr<platform::display::Bitmap> selectorBackground_;
    std::shared_ptr<ChipSelector> selector_;
    std::shared_ptr<rendering::CollectChipPile> winPile_;
    std::shared_ptr<platform::display::Sprite> lens_;
    bool hasRebetState_ = false;
    double scaleFactor_ = 1;

    platform::lang::ConnectionList clicks_;
    platform::lang::ConnectionList zoom_;
    platform::lang::ConnectionList tweens_;
    platform::lang::Connection selectorChange_;
};

}  // namespace brx::corvid::games::roulette::console
