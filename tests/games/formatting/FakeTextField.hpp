/*
 * Provides a text field that draws nothing and lets a test watch and steer how regions treat their
 * members. Calls to reformat() and testOverflowState() go into a log that several fields can
 * share, so the order across fields can be checked. In the other direction, overflow() and
 * underflow() send change events to whatever has subscribed through the listener methods. The rest
 * of the interface has fixed answers and setters without effect.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/events/TextFieldChangedEvent.hpp"
#include "games/interfaces/IResizableComponentText.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace formatting_test {

using brx::corvid::games::events::TextFieldChangedEvent;
using brx::corvid::games::interfaces::IResizableComponentText;

// A region member that writes "reformat <id>" into a shared log and answers testOverflowState() with
// `wouldOverflow`; report() sends a notice from the field itself, as the text fields do.
class FakeTextField : public IResizableComponentText, public platform::events::EventDispatcher {
public:
    // The log is borrowed and not copied, so it must outlive the field. Giving the same vector to
    // several fields is what puts their entries into one sequence.
    FakeTextField(std::string id, std::vector<std::string>& log) : id_(std::move(id)), log_(&log) {}

    static std::shared_ptr<FakeTextField> make(std::string id, std::vector<std::string>& log) {
        return std::make_shared<FakeTextField>(std::move(id), log);
    }

    // The event lives on the stack and is gone when this returns, so a listener must not keep a
    // pointer to it.
    void report(std::string_view type) {
        TextFieldChangedEvent event(type);
        dispatchEvent(event);
    }
    void overflow() { report(TextFieldChangedEvent::OVERFLOWED); }
    void underflow() { report(TextFieldChangedEvent::UNDERFLOWED); }

    using Listener = IResizableComponentText::Listener;
    using ListenerToken = IResizableComponentText::ListenerToken;

    // Both base classes have listener methods, so these overrides join them: calls made through
    // the interface end up in the dispatcher that report() sends from. The last flag is not passed
    // on, so it has no effect here.
    ListenerToken addEventListener(std::string_view type, Listener listener, bool useCapture, int priority,
                                   bool) override {
        return EventDispatcher::addEventListener(type, std::move(listener), useCapture, priority);
    }
    bool removeEventListener(std::string_view type, const Listener& listener, bool useCapture) override {
        return EventDispatcher::removeEventListener(type, listener, useCapture);
    }
    using EventDispatcher::hasEventListener;

    std::string id() const override { return id_; }
    // The log entry comes before the callback, so anything the callback causes appears after
    // "reformat <id>" in the log.
    void reformat() override {
        log_->push_back("reformat " + id_);
        // The callback is optional. A test can set it to act in the middle of a reformat, for
        // example by calling overflow() on this field.
        if (onReformat) {
            onReformat();
        }
    }
    // The question is logged as "test <id>", so a test can tell a field that was asked from one
    // that was passed over.
    bool testOverflowState() override {
        log_->push_back("test " + id_);
        return wouldOverflow;
    }

    // Read at the time of the call, so a test can change the answer between two passes over the
    // same field.
    bool wouldOverflow = false;
    std::function<void()> onReformat;

    // Not used by regions.
    std::string name() const override { return id_; }
    // The name stays equal to the id, whatever is set here.
    void setName(std::string) override {}
    void show() override {}
    void hide() override {}
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override { return nullptr; }
    void addTo(const std::shared_ptr<platform::display::DisplayObjectContainer>&) override {}
    void removeFromContainer() override {}
    // Hands the child straight back without keeping it, so the field has no display tree and
    // displayObject() stays null.
    std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child) override {
        return child;
    }
    double x() const override { return 0; }
    void setX(double) override {}
    double y() const override { return 0; }
    void setY(double) override {}
    void clear() override {}
    void appendText(std::string_view) override {}
    std::string text() const override { return {}; }
    void setText(std::string) override {}
    platform::display::TextFormat format() const override { return {}; }
    void setFormat(const platform::display::TextFormat&) override {}
    bool selectable() const override { return false; }
    void setSelectable(bool) override {}
    std::string autoSize() const override { return {}; }
    void setAutoSize(std::string) override {}
    bool border() const override { return false; }
    void setBorder(bool) override {}
    std::uint32_t borderColor() const override { return 0; }
    void setBorderColor(std::uint32_t) override {}
    bool background() const override { return false; }
    void setBackground(bool) override {}
    std::uint32_t backgroundColor() const override { return 0; }
    void setBackgroundColor(std::uint32_t) override {}
    double width() const override { return 0; }
    void setWidth(double) override {}
    double height() const override { return 0; }
    void setHeight(double) override {}
    std::string aliasType() const override { return {}; }
    void setAliasType(std::string) override {}
    // The scale values are constants, and resize() does nothing, so a region's scaling can't be
    // read back from this field.
    double scaleValue() const override { return 1; }
    double idealScale() const override { return 1; }
    double calculateIdealScale() override { return 1; }
    double minScale() const override { return 0; }
    void resize(double, bool) override {}

private:
    std::string id_;
    // A pointer and not a reference, although the constructor takes a reference and so gives it a
    // target from the start.
    std::vector<std::string>* log_;
};

}  // namespace formatting_test
