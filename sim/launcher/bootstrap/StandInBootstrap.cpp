// The stand-in bootstrap module: a signed code package that the launcher loads. It takes the splash
// down, shows the game choice, starts the chosen game on the application's stage, comes back to
// the choice when the game leaves, writes the lobby picture when the choice is left, installs the
// stand-in upgrade and restarts itself through the launcher.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/core/IBootstrap.hpp"
#include "application/core/StartupRecord.hpp"
#include "platform/display/Stage.hpp"
#include "platform/lang/Connection.hpp"
#include "platform/display/NodeDrawer.hpp"
#include "platform/system/ApplicationDescriptor.hpp"
#include "platform/system/Folders.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/styles/StyleManager.hpp"
#include "sim/launcher/LobbyPicture.hpp"
#include "sim/launcher/UpgradeStep.hpp"
#include "sim/launcher/bootstrap/ChosenGame.hpp"
#include "sim/launcher/bootstrap/GameChoiceView.hpp"
#include "sim/player/PlayerGames.hpp"
#include "sim/styles/LobbyLook.hpp"
#include "sim/styles/LobbyStyles.hpp"
#include "sim/styles/StylePackages.hpp"

#ifndef PP_BOOTSTRAP_BUILD
#define PP_BOOTSTRAP_BUILD "packaged build"
#endif

namespace sim::launcher {

namespace {

namespace fs = std::filesystem;
using brx::corvid::application::core::IBootstrap;
using brx::corvid::application::core::StartupRecord;

// The splash stays up this long, so that a person sees it and its busy indicator.
constexpr double kSplashMs = 1200;
// The lobby's domain, the loader of its style packages.
constexpr const char* kLobbyDomain = "app://pocket-parlour/lobby";

// The choice's colours and type from the applied styles.
ChoiceLook choiceLookOf(const styles::LobbyLook& look) {
    ChoiceLook choice;
    choice.background = look.viewBackground;
    choice.panel = look.panel;
    choice.button = look.positive;
    choice.buttonText = look.positiveText;
    choice.disabledButton = look.button;
    choice.disabledText = look.tabText;
    choice.title = look.actionBar;
    choice.text = look.text;
    choice.font = look.fontFamily;
    return choice;
}

std::string attributeOf(const StartupRecord& record, std::string_view key, std::string_view attribute) {
    if (!record.bootStrapConfig) {
        return {};
    }
    std::vector<platform::xml::Node> pending{record.bootStrapConfig->root()};
    while (!pending.empty()) {
        const platform::xml::Node node = pending.front();
        pending.erase(pending.begin());
        if (node.attribute("name") == key) {
            return std::string(node.attributeOr(attribute, ""));
        }
        const auto children = node.children();
        pending.insert(pending.begin(), children.begin(), children.end());
    }
    return {};
}

class StandInBootstrap : public IBootstrap {
public:
    void startup(StartupRecord& record) override {
        record_ = &record;
        application_ = platform::ui::Application::topLevel();
        loadStyles();
        connections_.add(platform::time::Clock::instance().connectLater(kSplashMs, [this] { showChoice(); }));
        connections_.add(platform::time::Clock::instance().connectFrame([this] { frame(); }));
    }

    void dispose() override {
        connections_.clear();
        // The modules go before their packages do.
        styles_.reset();
        stylePackages_.unload();
        game_.reset();
        if (choice_ && choice_->parent()) {
            choice_->parent()->removeChild(choice_);
        }
        choice_.reset();
    }

private:
    fs::path casinoFolder() const { return platform::system::Folders::userDirectory() / record_->casinoFolder; }

    void showChoice() {
        // The launcher's splash is what the content group holds when the lobby comes up.
        const auto content = application_->contentGroup();
        content->removeChildren();
        const auto look = openStyles();
        choice_ = GameChoiceView::create(look ? choiceLookOf(*look) : ChoiceLook{}, content->layoutWidth(),
                                         content->layoutHeight());
        choice_->setName("gameChoice");
        if (look) {
            // The brand's bars: the logo across the top, the tab bar with the games tab chosen below.
            choice_->addChild(styles::makeActionBar(*look, content->layoutWidth(), "Pocket Parlour"));
            auto tabs = styles::makeTabBar(*look, content->layoutWidth(), 0);
            tabs->setY(content->layoutHeight() - tabs->height());
            choice_->addChild(tabs);
        }
        std::vector<std::string> status = {std::string("Upgrade cache: ") + (record_->sdFilesOld ? "stale" : "current"),
                                           std::string("Bootstrap: ") + PP_BOOTSTRAP_BUILD};
        if (!styleTrouble_.empty()) {
            status.push_back("Styles: " + styleTrouble_);
        }
        choice_->setStatus(status);
        choice_->setButtons({
            {"blackjack", "Blackjack", [this] { play("blackjack"); }},
            {"roulette", "Roulette", [this] { play("roulette"); }},
            {"upgrade", "Install the upgrade", [this] { upgrade(); }},
            {"restart", "Restart", [this] { restart(); }},
        });
        content->addChild(choice_);
    }

    void play(const std::string& name) {
        writeLobbyPicture();
        const player::PlayerGames games = player::PlayerGames::standard();
        choice_->setVisible(false);
        if (styles_) {
            styles_->close();
        }
        game_ = std::make_unique<ChosenGame>(games.find(name), application_->stage(),
                                             platform::system::Folders::userDirectory() / "players" / name);
    }

    void frame() {
        if (!game_) {
            return;
        }
        game_->pump();
        if (game_->ended()) {
            game_.reset();
            openStyles();
            choice_->setVisible(true);
        }
    }

    // The lobby as it stands, for the launcher's splash at the next start.
    void writeLobbyPicture() {
        const auto stage = application_->stage();
        const std::string folder = attributeOf(*record_, "screenshotLocation", "value");
        const std::string file = attributeOf(*record_, "lobbyScreenShot", "filename");
        if (!stage || folder.empty() || file.empty()) {
            return;
        }
        platform::display::BitmapData picture(stage->stageWidth(), stage->stageHeight(), false, 0xFF000000);
        platform::display::NodeDrawer::current().draw(*stage, picture, {}, std::nullopt, true);
        LobbyPicture::write(picture, casinoFolder() / folder / file);
    }

    void upgrade() {
        const std::string version = platform::system::ApplicationDescriptor::current().versionNumber();
        UpgradeStep::install(platform::system::Folders::applicationDirectory() / std::string(UpgradeStep::DOWNLOADS),
                             platform::system::Folders::userDirectory(), record_->casinoFolder,
                             brand(),
                             version);
        choice_->setNews("Upgrade installed: Restart loads it");
    }

    std::string brand() const {
        return record_->bootStrapConfig ? std::string(record_->bootStrapConfig->root().attributeOr("casinoId", ""))
                                        : std::string();
    }

    void restart() {
        writeLobbyPicture();
        platform::events::Event event("RESTART");
        // Nothing of this module runs after the dispatch: it has been disposed by then.
        application_->dispatchEvent(event);
    }

    // The base theme and the brand layer, from the application folder; the choice is drawn plain
    // when they cannot be had.
    void loadStyles() {
        try {
            stylePackages_.load([] {});
        } catch (const std::exception& error) {
            styleTrouble_ = error.what();
        }
    }

    // Applies both styles to the lobby's manager; the look they give, none without them.
    std::optional<styles::LobbyLook> openStyles() {
        if (!stylePackages_.ready()) {
            return std::nullopt;
        }
        if (!styles_) {
            styles_ = std::make_unique<styles::LobbyStyles>(stylePackages_.baseTheme(), stylePackages_.brandLayer(),
                                                            kLobbyDomain);
        }
        styles_->open(styleManager_);
        return styles::LobbyLook::read(*styleManager_);
    }

    StartupRecord* record_ = nullptr;
    platform::ui::Application* application_ = nullptr;
    std::shared_ptr<GameChoiceView> choice_;
    std::unique_ptr<ChosenGame> game_;
    styles::StylePackages stylePackages_{kLobbyDomain};
    std::shared_ptr<platform::ui::styles::StyleManager> styleManager_ = std::make_shared<platform::ui::styles::StyleManager>();
    std::unique_ptr<styles::LobbyStyles> styles_;
    std::string styleTrouble_;
    platform::lang::ConnectionList connections_;
};

}  // namespace

}  // namespace sim::launcher

extern "C" bool pp_code_package_entry(const char* interfaceName, std::uint32_t version, std::shared_ptr<void>* object) {
    using brx::corvid::application::core::IBootstrap;
    if (std::string_view(interfaceName) != IBootstrap::INTERFACE_NAME || version != IBootstrap::VERSION) {
        return false;
    }
    *object = std::static_pointer_cast<IBootstrap>(std::make_shared<sim::launcher::StandInBootstrap>());
    return true;
}
