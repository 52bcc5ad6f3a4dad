#pragma once

#include <memory>
#include <string>

#include "games/components/ui/resizeable/BaseString.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// A glyph string that shrinks itself uniformly so that its run fits `maxSize` along the direction of
// writing, never below `minScale` and never above 1, and sends TextFieldChangedEvent::RESIZED after
// every resize that is not silent. A new text starts again at scale 1.
class ResizableString : public BaseString {
public:
    ResizableString(std::shared_ptr<BaseFont> font, std::u16string text = {}, int horizontalGap = 0,
                    int verticalGap = 0, unsigned horizontalAlign = StringAlign::ALIGN_CENTER,
                    unsigned verticalAlign = StringAlign::ALIGN_CENTER,
                    unsigned direction = StringDirection::DIRECTION_HORIZONTAL, bool resizable = false,
                    int maxSize = 0, double minScale = 0, bool autoResizes = true);

    // Back to scale 1, laid out, then fitted when the text is not empty and auto-resize is on.
    void setText(std::u16string text) override;

    double scaleValue() const override { return _scaleValue; }
    double idealScale() const noexcept { return _idealScale; }
    double minScale() const noexcept { return _minScale; }
    int maxSize() const noexcept { return _maxSize; }
    bool resizable() const noexcept { return _resizable; }
    bool autoResizes() const noexcept { return _autoResizes; }

    // The run's size along the direction of writing, at scale 1.
    virtual int currentSize() const = 0;
    // A scale of 0 fits the run when auto-resize is on or the call is silent; a scale given is applied
    // as it is. Not resizable: nothing happens.
    void resize(double scale = 0, bool silent = false) override;
    // The fit scale for the current run, not applied: a whole hundredth, clamped to [minScale, 1];
    // not a number when both the run and the maximum are 0.
    double calculateIdealScale() const;
    // A string of the same kind and settings with the same font object and text, not laid out.
    virtual std::shared_ptr<ResizableString> clone() const = 0;

protected:
    void applyScale(double scale);

    bool _resizable;
    int _maxSize;
    double _minScale;
    bool _autoResizes;
    double _scaleValue = 1;
    double _idealScale = 1;
};

}  // namespace brx::corvid::games::components::ui::resizeable
