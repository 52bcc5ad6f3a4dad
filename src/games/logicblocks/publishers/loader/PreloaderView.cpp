/*
 * Drives the host's preloader and puts the splash clip on its stage layer. Visibility is read back
 * from the host each time, so open() and close() act only on a change, while the object itself
 * remembers just the clip and whether it was taken. Both takeSplash() and dress() place the clip;
 * removeSplash() takes it off again.
 */
#include "games/logicblocks/publishers/loader/PreloaderView.hpp"

#include <stdexcept>
#include <string>

#include "games/base/ClassDescription.hpp"
#include "games/components/Assets.hpp"
#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/StageReference.hpp"

namespace brx::corvid::games::logicblocks::publishers::loader {

using framework::CorvidReference;
using framework::StageReference;

PreloaderView::PreloaderView(const base::ClassDescription& owner)
    : owner_(owner), splash_(std::make_shared<platform::display::MovieClip>()) {}

void PreloaderView::takeSplash() {
    if (splashTaken_) {
        return;
    }
    const auto clip = components::Assets::getResource(SPLASH_RESOURCE);
    if (!clip) {
        return;  // not an art package: there is nothing to show
    }
    // Set only once a clip was found, so an attempt without one can be repeated. The offsets below
    // are added to the clip's own position: x 10 with offset 20 becomes 30, and a second run would
    // make it 50.
    splashTaken_ = true;
    splash_ = clip;
    splash_->setX(splash_->x() + StageReference::xOffSet());
    splash_->setY(splash_->y() + StageReference::yOffSet());
    CorvidReference::corvid().preloader().setBackgroundAlpha(0);
    putSplashOnLayer();
}

bool PreloaderView::open(int fileCount) {
    auto& preloader = CorvidReference::corvid().preloader();
    // While the preloader is visible, create() is skipped and the new file count is ignored.
    if (preloader.visible()) {
        return false;
    }
    preloader.create(fileCount);
    preloader.setVisible(true);
    return true;
}

void PreloaderView::dress(bool firstShow, platform::host::PreloaderTextLabel label) {
    auto& preloader = CorvidReference::corvid().preloader();
    if (firstShow) {
        if (splashLoaded()) {
            preloader.setBackgroundAlpha(0);
            putSplashOnLayer();
        }
    } else {
        preloader.setBackgroundAlpha(0.5);
        preloader.setTextLabel(label, LOADING_TEXT);
    }
}

void PreloaderView::close() {
    auto& preloader = CorvidReference::corvid().preloader();
    if (preloader.visible()) {
        // Restored before hiding, so that the next show does not start with the 0 or 0.5 set by
        // dress() or takeSplash().
        preloader.setBackgroundAlpha(1);
        preloader.setVisible(false);
    }
}

void PreloaderView::removeSplash() {
    const auto layer = StageReference::getLevel(SPLASH_LAYER);
    // The splash may never have been placed, so only a clip whose parent is this layer is removed.
    if (layer && splash_->parent() == layer) {
        layer->removeChild(splash_);
    }
}

bool PreloaderView::splashLoaded() const {
    const auto& resources = components::loader::TheMostIntelligentLoader::instance().resourceMap();
    const auto splash = resources.find(SPLASH_RESOURCE);
    // An entry alone is not enough: its loaded flag must be set too.
    return splash != resources.end() && splash->second->loaded;
}

void PreloaderView::putSplashOnLayer() {
    const auto layer = StageReference::getLevel(SPLASH_LAYER);
    if (!layer) {
        throw std::runtime_error("There is no layer [" + std::string(SPLASH_LAYER) + "] for the splash. - " +
                                 owner_.toString());
    }
    layer->addChild(splash_);
}

}  // namespace brx::corvid::games::logicblocks::publishers::loader
