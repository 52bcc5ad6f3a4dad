#include "platform/render/StageRenderer.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::render {

namespace {

// Pixman composites runs of pixels with vector code and their unaligned ends pixel by pixel, which
// rounds a few levels differently; a clip whose sides fall on vector boundaries leaves every pixel
// treated as in the whole frame.
constexpr int RUN = 8;

display::Rectangle alignedAcross(const display::Rectangle& area, int width) {
    const int left = static_cast<int>(area.x) / RUN * RUN;
    const int right = std::min(width, (static_cast<int>(area.right()) + RUN - 1) / RUN * RUN);
    return {static_cast<double>(left), area.y, static_cast<double>(right - left), area.height};
}

}  // namespace

StageRenderer::StageRenderer(Rasteriser::TextPainter textPainter) : rasteriser_(std::move(textPainter)) {}

const std::vector<display::Rectangle>& StageRenderer::renderStage(display::Stage& stage,
                                                                  std::uint32_t background) {
    // Taken every frame, so that the stage's record of what it showed stays this frame's.
    std::vector<display::Rectangle> dirty = stage.takeDirtyRectangles();
    const auto self = std::static_pointer_cast<const display::Stage>(stage.weak_from_this().lock());
    const bool sameStage = stageAddress_ == &stage && !stage_.expired() && stage_.lock() == self;
    const bool fresh = !frame_ || !sameStage || frame_->width() != stage.stageWidth() ||
                       frame_->height() != stage.stageHeight() || background_ != (background & 0xFFFFFF);
    if (fresh) {
        // Makes the bitmap first: a stage with no area is refused there.
        background_ = background & 0xFFFFFF;
        frame_ = std::make_unique<display::BitmapData>(stage.stageWidth(), stage.stageHeight(), false,
                                                       0xFF000000 | background_);
        stage_ = self;
        stageAddress_ = &stage;
        dirty = {frame_->rect()};
    }
    for (auto& area : dirty) {
        area = alignedAcross(area, frame_->width());
        if (!fresh) {
            frame_->fillRect(area, 0xFF000000 | background_);
        }
        rasteriser_.draw(stage, *frame_, stage.matrix(), area, true);
    }
    redrawn_ = std::move(dirty);
    return redrawn_;
}

const display::BitmapData& StageRenderer::frame() const {
    if (!frame_) {
        throw std::logic_error("StageRenderer::frame: no frame has been rendered yet");
    }
    return *frame_;
}

}  // namespace platform::render
