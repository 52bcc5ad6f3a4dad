/*
 * Keeps the installed drawer in one static pointer that current(), isInstalled() and install()
 * share.
 */
#include "platform/display/NodeDrawer.hpp"

#include <stdexcept>
#include <utility>

namespace platform::display {

namespace {

std::shared_ptr<const NodeDrawer>& installed() {
    static std::shared_ptr<const NodeDrawer> drawer;
    return drawer;
}

}  // namespace

const NodeDrawer& NodeDrawer::current() {
    if (!installed()) {
        throw std::logic_error("No node drawer is installed: the render layer installs one before anything is drawn");
    }
    // The reference does not own the drawer: installing another may destroy it, so fetch it for
    // each use.
    return *installed();
}

bool NodeDrawer::isInstalled() noexcept {
    return installed() != nullptr;
}

void NodeDrawer::install(std::shared_ptr<const NodeDrawer> drawer) {
    installed() = std::move(drawer);
}

}  // namespace platform::display
