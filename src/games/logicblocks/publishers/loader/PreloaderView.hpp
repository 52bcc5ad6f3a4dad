#pragma once

#include <memory>
#include <string_view>

#include "platform/display/MovieClip.hpp"
#include "platform/host/PreloaderTextLabel.hpp"

namespace brx::corvid::games::base {
class ClassDescription;
}

namespace brx::corvid::games::logicblocks::publishers::loader {

// The host's preloader and the game's splash as the loader shows them while files load. The splash
// is the root of the package "PreLoad", taken once when it first arrives; until then it is an empty
// clip. What the loader announces about showing and hiding stays with the loader.
class PreloaderView {
public:
    // The resource whose package is the game's splash.
    static constexpr std::string_view SPLASH_RESOURCE = "PreLoad";
    static constexpr std::string_view SPLASH_LAYER = "Preloader";
    // What the host's preloader shows while a later view's files load.
    static constexpr std::string_view LOADING_TEXT = "Loading";

    // Errors name the owner.
    explicit PreloaderView(const base::ClassDescription& owner);

    // On an arrival of the splash resource: the first one makes its root the splash, placed at the
    // stage's offsets, and shows it; a later one changes nothing. A resource that is no art package
    // gives no splash.
    void takeSplash();

    // Makes the host's preloader visible for that many files; true when it was hidden before.
    bool open(int fileCount);
    // During the first show, once the splash is in: the splash on a clear background. After it: a
    // half-dimmed background with the view's loading label.
    void dress(bool firstShow, platform::host::PreloaderTextLabel label);
    // Hides the host's preloader when it is visible.
    void close();
    // Takes the splash off its layer when it is there.
    void removeSplash();

    const std::shared_ptr<platform::display::MovieClip>& splash() const noexcept { return splash_; }

private:
    bool splashLoaded() const;
    void putSplashOnLayer();

    const base::ClassDescription& owner_;
    std::shared_ptr<platform::display::MovieClip> splash_;
    bool splashTaken_ = false;
};

}  // namespace brx::corvid::games::logicblocks::publishers::loader
