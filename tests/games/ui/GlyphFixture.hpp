/*
 * Gives glyph text tests a clean environment with a loaded font and short factories for fonts and
 * strings. Before each test it resets the shared state, installs the host and then registers and
 * delivers the font package; afterwards it resets again, so nothing passes from one test to the
 * next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/ui/resizeable/VectorFont.hpp"
#include "games/components/ui/resizeable/VectorString.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/ui/GlyphFontPackage.hpp"
#include "platform/lang/Utf16.hpp"
#include "sim/host/LocalHost.hpp"

namespace ui_test {

using brx::corvid::games::components::ui::resizeable::StringAlign;
using brx::corvid::games::components::ui::resizeable::StringDirection;
using brx::corvid::games::components::ui::resizeable::VectorFont;
using brx::corvid::games::components::ui::resizeable::VectorString;

// A fresh broker and asset registry with the standard glyph font (prefix "Font_") registered as the
// resource "Font" and arrived; the local host as the host (money as "$1,234.56").
class GlyphFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kFont = "Font";
    static constexpr std::string_view kPrefix = "Font_";

    void SetUp() override {
        // The reset comes first, so that the host and the font set up below belong to the fresh
        // state.
        resetAll();
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
        // The resource has to be registered before its content arrives under the same id.
        GlyphFontPackage::registerResource(kFont);
        GlyphFontPackage::arrive(kFont, GlyphFontPackage::xml("font", GlyphFontPackage::standard("Font_")));
    }
    void TearDown() override { resetAll(); }

    static std::shared_ptr<VectorFont> font() { return std::make_shared<VectorFont>("Font_", "Font"); }

    // A horizontal, near-aligned resizable string in the standard font.
    static std::shared_ptr<VectorString> string(int maxSize = 0, double minScale = 0, bool resizable = true,
                                                bool autoResize = true) {
        // The string starts empty at size and position defaults, and each call makes its own font
        // object.
        return std::make_shared<VectorString>(font(), u"", 0, 0, StringAlign::ALIGN_NEAR,
                                              StringAlign::ALIGN_NEAR, StringDirection::DIRECTION_HORIZONTAL,
                                              resizable, maxSize, minScale, autoResize);
    }

    static std::u16string u16(std::string_view text) { return platform::lang::toUtf16(text); }

    // Created with the fixture object, so it exists before SetUp() passes it on, and each test has
    // its own.
    std::shared_ptr<sim::host::LocalHost> host = sim::host::LocalHost::create();

private:
    // Shared by both ends of a test, and it resets time along with the modules.
    static void resetAll() {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        brx::corvid::games::framework::ModuleTeardown::resetTime();
    }
};

}  // namespace ui_test
