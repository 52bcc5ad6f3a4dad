/*
 * Adds text-field properties to a component, each read and written through a getter and setter
 * pair, plus clear() and appendText() for working on the content. Text, format and mode strings
 * are returned by value, so editing a result does not touch the field.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "games/interfaces/IComponent.hpp"
#include "platform/display/TextFormat.hpp"

namespace brx::corvid::games::interfaces {

// A component that shows text, with the properties of a runtime text field.
class IComponentText : public IComponent {
public:
    virtual void clear() = 0;
    // Takes a view, so an implementation that keeps the text must copy it.
    virtual void appendText(std::string_view text) = 0;

    virtual std::string text() const = 0;
    virtual void setText(std::string text) = 0;
    // To change one attribute, read the format, edit the copy and pass it to setFormat().
    virtual platform::display::TextFormat format() const = 0;
    virtual void setFormat(const platform::display::TextFormat& format) = 0;
    virtual bool selectable() const = 0;
    virtual void setSelectable(bool selectable) = 0;
    virtual std::string autoSize() const = 0;
    virtual void setAutoSize(std::string autoSize) = 0;
    virtual bool border() const = 0;
    virtual void setBorder(bool border) = 0;
    virtual std::uint32_t borderColor() const = 0;
    virtual void setBorderColor(std::uint32_t color) = 0;
    virtual bool background() const = 0;
    virtual void setBackground(bool background) = 0;
    virtual std::uint32_t backgroundColor() const = 0;
    virtual void setBackgroundColor(std::uint32_t color) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double height) = 0;
    virtual std::string aliasType() const = 0;
    virtual void setAliasType(std::string aliasType) = 0;
};

}  // namespace brx::corvid::games::interfaces
