#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/components/ui/resizeable/ResizableString.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/IResizableComponentText.hpp"
#include "games/interfaces/ISubscriber.hpp"
#include "games/interfaces/ITextFormatter.hpp"
#include "games/utils/Region.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brx::corvid::games::components::ui::resizeable {

// A glyph text field: shows the text it is given, formatted, in its glyph string; passes the string's
// resize notices on as its own (its scale group hears them first), and reports overflow and underflow
// to its formatting region. Draws its glyphs again when its font package arrives through the loader.
//
// The properties of a runtime text field that glyphs have no use for fail as not implemented.
class StringTextFieldBridge : public platform::events::EventDispatcher,
                              public interfaces::IResizableComponentText,
                              public interfaces::ISubscriber {
public:
    static constexpr std::string_view LOADER_PUBLISHER = "PUBLISHER_NEOLOADER";
    static constexpr std::string_view SERVICE_FILE_LOADED = "ON_FILE_LOADED";
    using Listener = IResizableComponentText::Listener;
    using ListenerToken = IResizableComponentText::ListenerToken;

    StringTextFieldBridge(std::string id, std::shared_ptr<ResizableString> field,
                          std::shared_ptr<interfaces::ITextFormatter> formatter = nullptr,
                          std::shared_ptr<utils::Region> region = nullptr);
    ~StringTextFieldBridge() override = default;
    StringTextFieldBridge(const StringTextFieldBridge&) = delete;
    StringTextFieldBridge& operator=(const StringTextFieldBridge&) = delete;

    const std::shared_ptr<ResizableString>& field() const noexcept { return field_; }
    const std::shared_ptr<interfaces::ITextFormatter>& formatter() const noexcept { return formatter_; }
    const std::shared_ptr<utils::Region>& region() const noexcept { return region_; }
    // The last text given, unformatted; none before the first and after the field was cleared.
    const std::optional<std::string>& unformattedText() const noexcept { return unformattedText_; }
    bool overflowing() const noexcept { return overflowing_; }
    // Whether the font package was in when asked (at creation, and on each arrival).
    bool isFontAssetLoaded() const;

    // IComponent
    std::string name() const override { return field_->name(); }
    void setName(std::string name) override { field_->setName(std::move(name)); }
    void show() override { field_->setVisible(true); }
    void hide() override { field_->setVisible(false); }
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override { return field_; }
    void addTo(const std::shared_ptr<platform::display::DisplayObjectContainer>& container) override;
    void removeFromContainer() override;
    std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child) override;
    double x() const override { return field_->x(); }
    void setX(double x) override { field_->setX(x); }
    double y() const override { return field_->y(); }
    void setY(double y) override { field_->setY(y); }

    // IComponentText
    void clear() override { setText(""); }
    // Straight onto the text shown: neither formatted nor remembered.
    void appendText(std::string_view text) override;
    // The formatted text shown.
    std::string text() const override;
    // " " and "" empty the field, which stays empty on a reformat; any other text is remembered,
    // formatted and shown, then TEXT_CHANGED is sent.
    void setText(std::string text) override;
    platform::display::TextFormat format() const override;
    void setFormat(const platform::display::TextFormat& format) override;
    bool selectable() const override;
    void setSelectable(bool selectable) override;
    std::string autoSize() const override;
    void setAutoSize(std::string autoSize) override;
    bool border() const override;
    void setBorder(bool border) override;
    std::uint32_t borderColor() const override;
    void setBorderColor(std::uint32_t color) override;
    bool background() const override;
    void setBackground(bool background) override;
    std::uint32_t backgroundColor() const override;
    void setBackgroundColor(std::uint32_t color) override;
    double width() const override { return field_->width(); }
    void setWidth(double width) override { field_->setWidth(width); }
    double height() const override { return field_->height(); }
    void setHeight(double height) override { field_->setHeight(height); }
    std::string aliasType() const override;
    void setAliasType(std::string aliasType) override;

    // IResizableComponentText
    ListenerToken addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                   int priority = 0, bool useWeakReference = false) override;
    bool removeEventListener(std::string_view type, const Listener& listener,
                             bool useCapture = false) override;
    double scaleValue() const override { return field_->scaleValue(); }
    double idealScale() const override { return field_->idealScale(); }
    double calculateIdealScale() override { return field_->calculateIdealScale(); }
    double minScale() const override { return field_->minScale(); }
    void resize(double scale = 0, bool silent = false) override { field_->resize(scale, silent); }
    std::string id() const override { return id_; }
    void reformat() override;
    // Whether the remembered text, in the normal format, would overflow; false with no text.
    bool testOverflowState() override;

    // At its minimum scale and still longer than its maximum along the direction of writing.
    static bool isOverflowing(const ResizableString& string);

private:
    void onResize(platform::events::Event& event);
    void onFileLoaded(framework::server::TransportLayer& record);
    void onFormatterReformat(platform::events::Event& event);
    void send(std::string_view type);
    std::string formatted(std::string_view text, const utils::Region* region) const;
    std::string fontResourceContainer() const;
    [[noreturn]] static void notImplemented(std::string_view member);

    std::string id_;
    std::shared_ptr<ResizableString> field_;
    std::shared_ptr<interfaces::ITextFormatter> formatter_;
    std::shared_ptr<utils::Region> region_;
    std::optional<std::string> unformattedText_;
    bool overflowing_ = false;
    // The field's resizes and the formatter's reformats.
    platform::lang::ConnectionList connections_;
};

}  // namespace brx::corvid::games::components::ui::resizeable
