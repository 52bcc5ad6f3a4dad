/*
 * Presents a glyph string through the text-field interface and adds formatting and overflow
 * tracking. setText() keeps the raw text, formats it for the region and hands the result to the
 * string; the string's resize event comes back through onResize(), which may mark the field as
 * overflowing and format again. A formatter change or the late arrival of the font package sends
 * the kept raw text down the same path. The plain text-field properties at the end throw.
 */
#include "games/components/ui/resizeable/StringTextFieldBridge.hpp"

#include <stdexcept>
#include <utility>

#include "games/components/Assets.hpp"
#include "games/components/ui/resizeable/VectorFont.hpp"
#include "games/events/TextFieldChangedEvent.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/utils/TextFormatEvent.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/lang/Utf16.hpp"

namespace brx::corvid::games::components::ui::resizeable {

using events::TextFieldChangedEvent;
using platform::lang::toUtf16;
using platform::lang::toUtf8;

StringTextFieldBridge::StringTextFieldBridge(std::string id, std::shared_ptr<ResizableString> field,
                                             std::shared_ptr<interfaces::ITextFormatter> formatter,
                                             std::shared_ptr<utils::Region> region)
    : id_(std::move(id)),
      field_(std::move(field)),
      formatter_(std::move(formatter)),
      region_(std::move(region)) {
    connections_.add(field_->connect(TextFieldChangedEvent::RESIZED, this, &StringTextFieldBridge::onResize));
    if (!isFontAssetLoaded()) {
        framework::Diplomat::subscribe(this, &StringTextFieldBridge::onFileLoaded, LOADER_PUBLISHER,
                                       SERVICE_FILE_LOADED, 0);
    }
    if (formatter_) {
        connections_.add(formatter_->connect(utils::TextFormatEvent::REFORMAT, this,
                                             &StringTextFieldBridge::onFormatterReformat));
    }
}

std::string StringTextFieldBridge::fontResourceContainer() const {
    // A null font, or a font of another class, gives the empty string.
    const auto* font = dynamic_cast<const VectorFont*>(field_->font().get());
    return font ? font->fontResourceContainer() : std::string();
}

bool StringTextFieldBridge::isFontAssetLoaded() const {
    // An id the registry does not know counts as not loaded here; drawing from it fails later.
    try {
        return Assets::getResource(fontResourceContainer()) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

void StringTextFieldBridge::addTo(
    const std::shared_ptr<platform::display::DisplayObjectContainer>& container) {
    container->addChild(field_);
}

void StringTextFieldBridge::removeFromContainer() {
    if (const auto parent = field_->parent()) {
        parent->removeChild(field_);
    }
}

std::shared_ptr<platform::display::DisplayObject> StringTextFieldBridge::addChild(
    std::shared_ptr<platform::display::DisplayObject> child) {
    return field_->addChild(std::move(child));
}

void StringTextFieldBridge::appendText(std::string_view text) {
    field_->setText(field_->text() + toUtf16(text));
}

std::string StringTextFieldBridge::text() const {
    // This is the text as drawn, so after setText() it is the formatted one, not the one passed
    // in.
    return toUtf8(field_->text());
}

void StringTextFieldBridge::setText(std::string text) {
    if (text.empty() || text == " ") {
        field_->setText({});
        // Cleared for good: a reformat must not bring the old text back, and an empty field no longer
        // keeps its region overflowing.
        unformattedText_.reset();
        if (overflowing_) {
            overflowing_ = false;
            send(TextFieldChangedEvent::UNDERFLOWED);
        }
        return;
    }
    // Stored before the string changes, because the string's resize event can arrive inside the
    // next call and onResize() reads this text. An overflow found there runs setText() again
    // before this call returns, so both calls send TEXT_CHANGED.
    unformattedText_ = text;
    field_->setText(toUtf16(formatted(text, region_.get())));
    send(TextFieldChangedEvent::TEXT_CHANGED);
}

void StringTextFieldBridge::reformat() {
    if (unformattedText_) {
        setText(*unformattedText_);
    }
}

bool StringTextFieldBridge::testOverflowState() {
    if (!unformattedText_) {
        return false;
    }
    // The raw text is measured on a copy and without the region, so the shown string stays
    // untouched. Measuring the shown one would test text already formatted for the region.
    const auto probe = field_->clone();
    probe->setText(toUtf16(formatted(*unformattedText_, nullptr)));
    return isOverflowing(*probe);
}

bool StringTextFieldBridge::isOverflowing(const ResizableString& string) {
    const bool vertical = string.direction() == StringDirection::DIRECTION_VERTICAL;
    const double drawn = vertical ? string.height() : string.width();
    // Overflow means that shrinking is used up: with maxSize 100 and minScale 0.5, a run of 240 is
    // still drawn 120 wide at 0.5 and overflows, while a run of 180 fits at 0.55 and does not.
    return string.scaleValue() <= string.minScale() && string.maxSize() < drawn && string.resizable();
}

void StringTextFieldBridge::onResize(platform::events::Event&) {
    send(TextFieldChangedEvent::RESIZED);
    // Without a region overflowing_ stays false, so neither overflow event is sent.
    if (region_ && !overflowing_ && isOverflowing(*field_)) {
        // Set before reformat(), whose setText() can lead back here: the nested call then takes
        // the other branch instead of reporting the overflow again and recursing.
        overflowing_ = true;
        send(TextFieldChangedEvent::OVERFLOWED);
        reformat();
    } else if (overflowing_ && !testOverflowState()) {
        overflowing_ = false;
        send(TextFieldChangedEvent::UNDERFLOWED);
    }
}

void StringTextFieldBridge::onFileLoaded(framework::server::TransportLayer& record) {
    const auto& arrival = record.dataAs<std::shared_ptr<const platform::host::FileResponse>>();
    // Arrivals of other files are passed over. The id is read from the font at this moment, so a
    // font replaced since construction is respected.
    if (!arrival || arrival->request.id != fontResourceContainer()) {
        return;
    }
    // The string keeps the glyph slots of unchanged characters; those drawn empty while the package
    // was away are drawn now, by setting the same text again.
    if (unformattedText_) {
        reformat();
    } else if (field_->numChildren() > 0) {
        // Text that did not come through setText() has no raw form, so it is set again as it
        // stands; a string with nothing drawn yet is left alone.
        field_->setText(field_->text());
    }
}

void StringTextFieldBridge::onFormatterReformat(platform::events::Event&) {
    reformat();
}

void StringTextFieldBridge::send(std::string_view type) {
    TextFieldChangedEvent event(type);
    dispatchEvent(event);
}

std::string StringTextFieldBridge::formatted(std::string_view text, const utils::Region* region) const {
    // Without a formatter the text passes through unchanged and the region plays no part.
    return formatter_ ? formatter_->format(text, region) : std::string(text);
}

StringTextFieldBridge::ListenerToken StringTextFieldBridge::addEventListener(std::string_view type,
                                                                             Listener listener,
                                                                             bool useCapture, int priority,
                                                                             bool) {
    // The unnamed last flag has no effect.
    return EventDispatcher::addEventListener(type, std::move(listener), useCapture, priority);
}

bool StringTextFieldBridge::removeEventListener(std::string_view type, const Listener& listener,
                                                bool useCapture) {
    return EventDispatcher::removeEventListener(type, listener, useCapture);
}

// The getters below have no return statement, so this must throw on every path.
void StringTextFieldBridge::notImplemented(std::string_view member) {
    throw std::runtime_error(
        "brx.corvid.games.common.components.ui.components.text.resizable.StringTextFieldBridge." +
        std::string(member) + " not implemented.");
}

platform::display::TextFormat StringTextFieldBridge::format() const {
    notImplemented("format");
}
void StringTextFieldBridge::setFormat(const platform::display::TextFormat&) {
    notImplemented("format");
}
bool StringTextFieldBridge::selectable() const {
    notImplemented("selectable");
}
void StringTextFieldBridge::setSelectable(bool) {
    notImplemented("selectable");
}
std::string StringTextFieldBridge::autoSize() const {
    notImplemented("autoSize");
}
void StringTextFieldBridge::setAutoSize(std::string) {
    notImplemented("autoSize");
}
// Writes throw as well as reads, so code that styles text fields of mixed kinds must leave border
// and background alone on this one.
bool StringTextFieldBridge::border() const {
    notImplemented("border");
}
void StringTextFieldBridge::setBorder(bool) {
    notImplemented("border");
}
std::uint32_t StringTextFieldBridge::borderColor() const {
    notImplemented("borderColor");
}
void StringTextFieldBridge::setBorderColor(std::uint32_t) {
    notImplemented("borderColor");
}
bool StringTextFieldBridge::background() const {
    notImplemented("background");
}
void StringTextFieldBridge::setBackground(bool) {
    notImplemented("background");
}
std::uint32_t StringTextFieldBridge::backgroundColor() const {
    notImplemented("backgroundColor");
}
void StringTextFieldBridge::setBackgroundColor(std::uint32_t) {
    notImplemented("backgroundColor");
}
std::string StringTextFieldBridge::aliasType() const {
    notImplemented("aliasType");
}
void StringTextFieldBridge::setAliasType(std::string) {
    notImplemented("aliasType");
}

}  // namespace brx::corvid::games::components::ui::resizeable
