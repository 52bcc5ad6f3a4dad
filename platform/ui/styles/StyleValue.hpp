#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::ui::styles {

// A colour as 24-bit RGB.
struct Colour {
    std::uint32_t rgb = 0;
    bool operator==(const Colour&) const = default;
};

// A skin class named by its qualified class name; the component that reads it makes the skin.
struct SkinClass {
    std::string name;
    bool operator==(const SkinClass&) const = default;
};

// A picture packed into a loaded module: its PNG bytes, copied out of the module so that a
// declaration may hold it after the module's code is gone. One object per picture, shared by every
// declaration that refers to it.
class EmbeddedImage {
public:
    EmbeddedImage(std::string name, std::span<const std::uint8_t> png)
        : name_(std::move(name)), png_(png.begin(), png.end()) {}

    // The file name without extension.
    const std::string& name() const noexcept { return name_; }
    std::span<const std::uint8_t> png() const noexcept { return png_; }

private:
    std::string name_;
    std::vector<std::uint8_t> png_;
};
using ImageReference = std::shared_ptr<const EmbeddedImage>;

// Made by the platform, so that what releases the last reference is the application's code, not
// the module's.
ImageReference makeEmbeddedImage(std::string name, std::span<const std::uint8_t> png);

// One property's value: a number, a colour, a text (keyword or font name), a skin class or an image.
using StyleValue = std::variant<double, Colour, std::string, SkinClass, ImageReference>;

// "0.7", "0x2d5d83", "\"Droid Sans\"", "skin pocketforge.lobby.X", "image arrowup": for logs and tests.
std::string describe(const StyleValue& value);

}  // namespace platform::ui::styles
