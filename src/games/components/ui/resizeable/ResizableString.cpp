/*
 * Keeps a string's X and Y scale equal and fits its run to a maximum size. Setting a text resets
 * the scale, hands the text to the base class and then fits it through resize, which records and
 * applies the scale and sends the notice.
 */
#include "games/components/ui/resizeable/ResizableString.hpp"

#include <cmath>
#include <utility>

#include "games/events/TextFieldChangedEvent.hpp"

namespace brx::corvid::games::components::ui::resizeable {

ResizableString::ResizableString(std::shared_ptr<BaseFont> font, std::u16string text, int horizontalGap,
                                 int verticalGap, unsigned horizontalAlign, unsigned verticalAlign,
                                 unsigned direction, bool resizable, int maxSize, double minScale,
                                 bool autoResizes)
    : BaseString(std::move(font), std::move(text), horizontalGap, verticalGap, horizontalAlign, verticalAlign,
                 direction),
      _resizable(resizable),
      _maxSize(maxSize),
      _minScale(minScale),
      _autoResizes(autoResizes) {}

void ResizableString::setText(std::u16string text) {
    applyScale(1);
    BaseString::setText(std::move(text));
    if (!_text.empty() && _autoResizes) {
        resize();
    }
}

void ResizableString::resize(double scale, bool silent) {
    if (!_resizable) {
        return;
    }
    if (scale == 0 && (_autoResizes || silent)) {
        scale = calculateIdealScale();
    }
    // A scale of 0 is neither recorded nor applied. A fit that is not a number is recorded but
    // fails the next test, so the drawn scale stays as it was.
    if (scale != 0) {
        _idealScale = scale;
    }
    if (scale > 0) {
        applyScale(scale);
    }
    if (!silent) {
        events::TextFieldChangedEvent resized(events::TextFieldChangedEvent::RESIZED);
        dispatchEvent(resized);
    }
}

double ResizableString::calculateIdealScale() const {
    // The quotient first, then cut to whole hundredths: 29 / 100 gives 0.28.
    double scale = std::floor(static_cast<double>(_maxSize) / currentSize() * 100) / 100;
    // With a maximum of 100 and a minimum of 0.5, a run of 150 gives 0.66, a run of 300 gives 0.33
    // and is raised to 0.5, and a run of 80 gives 1.25 and is cut to 1.
    if (scale < _minScale) {
        scale = _minScale;
    } else if (scale > 1) {
        scale = 1;
    }
    return scale;
}

void ResizableString::applyScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
    _scaleValue = scale;
}

}  // namespace brx::corvid::games::components::ui::resizeable
