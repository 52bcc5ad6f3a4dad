#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "LoaderView.hpp"
#include "application/core/IBootstrap.hpp"
#include "application/core/StartupRecord.hpp"
#include "cleaner/Cleaner.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/system/CodeLoader.hpp"
#include "platform/system/CodeSignature.hpp"
#include "platform/system/ConfinedFolder.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Managers.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid {

// The launcher application. It puts up its splash at once, reads "bootstrapconfig.xml" from the
// application directory, asks the stale-cache check for its verdict, shows the saved lobby picture
// when the cache is current, and loads the bootstrap package into a child code domain with the
// start-up record. It reloads the package on "RESTART" and ends the application on every uncaught
// error.
//
// Its one way to fail ends the process with status 1 and shows nothing; the reason goes to the log
// at error level.
//
// Files of the casino folder resolve inside their root (the user or the application directory) by
// the confined-folder rules: a name that leaves its root counts as absent. A package is loaded only
// when its detached signature ("<file>.sig" beside it) verifies against the launcher's key; a user
// copy that does not is left where it is and the packaged copy is loaded instead.
class theorbitlounge : public platform::ui::Application {
public:
    static constexpr std::string_view CONFIG_FILE = "bootstrapconfig.xml";
    static constexpr std::string_view RESTART = "RESTART";
    static constexpr std::string_view PROFILE_ENTRY = "PocketParlour";
    static constexpr std::string_view SIGNATURE_SUFFIX = ".sig";
    static constexpr std::size_t MAX_CONFIG_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_PACKAGE_BYTES = 256 * 1024 * 1024;
    static constexpr int FATAL_STATUS = 1;

    enum class State { splash, starting, loading, running, restarting, ended };

    struct Options {
        // The key the bootstrap package must be signed with.
        platform::system::CodeSignature::PublicKey publicKey{};
        // The packaged splash picture; a new instance for the splash view.
        std::shared_ptr<platform::display::BitmapData> splashPicture;
        // The stage's background colour.
        std::uint32_t backgroundColour = 0x000000;
    };

    explicit theorbitlounge(Options options);
    ~theorbitlounge() override;

    State state() const noexcept { return state_; }
    // The record as the bootstrap module sees it.
    application::core::StartupRecord& record() noexcept { return record_; }
    const std::shared_ptr<LoaderView>& splashView() const noexcept { return splashView_; }
    const std::string& brandName() const noexcept { return brandName_; }
    const std::string& casinoFolder() const noexcept { return casinoFolder_; }
    const platform::system::CodeLoader& bootstrapLoader() const noexcept { return loader_; }

    // The first element under the root, in document order, whose `name` is the key.
    static platform::xml::Node findNamed(const platform::xml::Node& root, std::string_view key);
    // The `filename` of that element ("" when it has none); none when no element has the name.
    static std::optional<std::string> getPathFromXML(const platform::xml::Node& root, std::string_view key);

protected:
    void createChildren() override;

private:
    // A file of the casino folder in one of the two roots.
    struct Located {
        const platform::system::ConfinedFolder* root;
        std::string name;
        bool user;
    };

    void initializeHandler(platform::events::Event& event);
    void restart(platform::events::Event& event);
    void finishRestart();
    void uncaughtErrorHandler(platform::events::Event& event);
    [[noreturn]] void onInitFatalError(const std::string& message);
    void onIOError(platform::events::Event& event);
    void onBootStrapLoaded(platform::events::Event& event);
    [[noreturn]] void failUncaught(const std::string& message);

    void readConfiguration();
    void loadScreenShot();
    void loadBootstrap();
    std::optional<Located> resolvePath(const std::string& path) const;
    std::optional<Located> resolvePathAndClean(const std::string& path) const;
    void removeDirtyFile(const std::string& path) const;
    // The located package's bytes when its signature verifies; none otherwise.
    std::optional<std::string> signedBytes(const Located& file) const;

    Options options_;
    std::string brandName_;
    std::string casinoFolder_;
    application::core::StartupRecord record_;
    std::shared_ptr<application::core::IBootstrap> bootstrap_;
    platform::system::CodeLoader loader_;
    std::shared_ptr<LoaderView> splashView_;
    std::unique_ptr<cleaner::Cleaner> cleaner_;
    platform::system::ConfinedFolder userRoot_;
    platform::system::ConfinedFolder applicationRoot_;
    State state_ = State::splash;
    // Held, never used: they make both part of the launcher's own code, one each for all beneath it.
    platform::ui::PopUpManager& popUpManager_;
    platform::ui::DragManager& dragManager_;
};

}  // namespace brx::corvid
