#pragma once

#include <string>
#include <string_view>

#include "games/interfaces/IComponentText.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::interfaces {

// A text component that scales itself to fit and sends the text-field notices (TextFieldChangedEvent)
// from itself. Scale groups and formatting regions drive their members through it.
class IResizableComponentText : public IComponentText {
public:
    using Listener = platform::events::EventDispatcher::Listener;
    using ListenerToken = platform::events::EventDispatcher::ListenerToken;

    // The weak-reference flag is the runtime's; listeners are held as given either way.
    virtual ListenerToken addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                           int priority = 0, bool useWeakReference = false) = 0;
    virtual bool removeEventListener(std::string_view type, const Listener& listener,
                                     bool useCapture = false) = 0;

    virtual double scaleValue() const = 0;
    virtual double idealScale() const = 0;
    virtual double calculateIdealScale() = 0;
    virtual double minScale() const = 0;
    // A scale of 0 lets the field choose its own; a silent resize sends no RESIZED.
    virtual void resize(double scale = 0, bool silent = false) = 0;
    virtual std::string id() const = 0;
    // Formats the field's last text again.
    virtual void reformat() = 0;
    // Whether the field would overflow with its text in the normal (regionless) format.
    virtual bool testOverflowState() = 0;
};

}  // namespace brx::corvid::games::interfaces
