#include "artpackages/PayTableTimeline.hpp"

#include <utility>

#include "platform/display/MouseEvent.hpp"

namespace brx::corvid::artpackages {

using platform::display::MouseEvent;

PayTableTimeline::PayTableTimeline(std::string version, std::string game)
    : VersionedTimeline(std::move(version), std::move(game)) {}

void PayTableTimeline::symbolReady() {
    addFrameScript(1, [this] {
        recordVersion();
        // A handler is listening at most once, however often page 1 comes back.
        addEventListener(MouseEvent::CLICK, this, &PayTableTimeline::clik);
        stop();
    });
    // Frames the package lacks get no script: addFrameScript refuses them.
    for (int frame = 2; frame < kLastPage && frame <= totalFrames(); ++frame) {
        addFrameScript(frame, [this] { stop(); });
    }
    if (totalFrames() >= kLastPage) {
        addFrameScript(kLastPage, [this] {
            addEventListener(MouseEvent::CLICK, this, &PayTableTimeline::clik2);
            stop();
        });
    }
}

void PayTableTimeline::clik(platform::events::Event&) {
    // Stops on the last frame without leaving it.
    nextFrame();
}

void PayTableTimeline::clik2(platform::events::Event&) {
    gotoAndStop(1);
    removeEventListener(MouseEvent::CLICK, this, &PayTableTimeline::clik2);
    addEventListener(MouseEvent::CLICK, this, &PayTableTimeline::clik);
}

}  // namespace brx::corvid::artpackages
