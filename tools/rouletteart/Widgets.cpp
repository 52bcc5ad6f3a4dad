/*
 * Builds the roulette packages' shared symbols by adding shapes, texts and frames to the caller's
 * PackageWriter. Nothing is saved here; the caller does that once all its symbols are in. Clips
 * first define their named children and then place them on frames by the same names. The state
 * button also leans on the "HitArea" sprite, whose 100 x 40 size is the base of its scaling.
 */
#include "rouletteart/Widgets.hpp"

#include <array>
#include <string>

#include "blackjackart/Xml.hpp"

namespace tools::rouletteart {

namespace xml = blackjackart::xml;

void hitArea(blackjackart::PackageWriter& package) {
    // stateButton() divides by this same 100 and 40, so a change of size here has to be made there
    // too.
    hitSprite(package, "HitArea", 100, 40);
}

void hitSprite(blackjackart::PackageWriter& package, std::string_view id, double width, double height) {
    pugi::xml_node sprite = package.sprite(id);
    pugi::xml_node area = xml::shape(sprite, "area");
    // The fill has alpha 0: the rectangle is there as a shape but is not seen.
    xml::fill(area, 0xFFFFFF, 0);
    xml::rect(area, 0, 0, width, height);
    xml::endFill(area);
}

void labelClip(blackjackart::PackageWriter& package, std::string_view id, double width, double height,
               std::uint32_t top, std::uint32_t bottom, std::string_view text, double size) {
    pugi::xml_node clip = package.clip(id, 1);
    pugi::xml_node back = xml::shape(clip, "back");
    // The corner is held to half the height, so that a low plate does not get corners larger than
    // itself: a height of 16 gives 8 instead of 10.
    xml::panel(back, width, height, std::min(10.0, height / 2), top, bottom, 0.95);
    xml::TextStyle style;
    style.size = size;
    style.width = width - 8;
    style.height = height - 4;
    // A line of text is reckoned as 1.3 times its size. For height 40 and size 20 the text starts
    // at (40 - 26) / 2 = 7.
    xml::text(clip, "label", text, style, 4, (height - size * 1.3) / 2);
    pugi::xml_node frame = xml::frame(clip, 1);
    xml::place(frame, "back");
    xml::place(frame, "label");
}

void labelSprite(blackjackart::PackageWriter& package, std::string_view id, double width, double height,
                 std::string_view text) {
    pugi::xml_node sprite = package.sprite(id);
    pugi::xml_node face = xml::shape(sprite, "face");
    xml::panel(face, width, height, 8, 0x1E4A33, 0x0E2819, 0.95);
    xml::TextStyle style;
    style.size = 16;
    style.width = width - 8;
    style.height = height - 8;
    // 21 is the line height of size 16 by the same 1.3 rule, rounded up from 20.8.
    xml::text(sprite, "label", text, style, 4, (height - 21) / 2);
}

void stateButton(blackjackart::PackageWriter& package, std::string_view id, double width, double height,
                 std::string_view labelName, std::string_view text, Label label) {
    struct State {
        const char* name;
        std::uint32_t top;
        std::uint32_t bottom;
        double alpha;
    };
    constexpr std::array<State, 4> states = {{{"Active", 0x2FA35A, 0x17602F, 0.95},
                                              {"Inactive", 0x6A6A6A, 0x3A3A3A, 0.9},
                                              {"Depressed", 0x17602F, 0x0C3A1C, 0.95},
                                              {"Hidden", 0x000000, 0x000000, 0}}};
    xml::TextStyle style;
    style.size = height >= 50 ? 17 : 13;
    style.width = width - 8;
    style.height = 24;
    const std::string container = std::string(id) + "_Label";
    if (label == Label::contained) {
        // The contained label is a sprite of its own, named after the button, such as "Spin_Label"
        // for an id "Spin". The id must therefore leave that name free in the package.
        xml::text(package.sprite(container), "label", text, style);
    }
    pugi::xml_node clip = package.clip(id, static_cast<int>(states.size()));
    for (const State& state : states) {
        pugi::xml_node face = xml::shape(clip, std::string("face") + state.name);
        if (state.alpha > 0) {
            xml::panel(face, width, height, std::min(12.0, height / 2), state.top, state.bottom, state.alpha);
        } else {
            // The hidden state still gets a face of the full size, only transparent, so that every
            // frame has a face to place.
            xml::fill(face, 0x000000, 0);
            xml::rect(face, 0, 0, width, height);
            xml::endFill(face);
        }
    }
    // Nothing here defines "HitArea"; the package gets it from hitArea().
    xml::instance(clip, "hit", "HitArea");
    if (label == Label::contained) {
        xml::instance(clip, labelName, container, 4, (height - 22) / 2);
    } else {
        xml::text(clip, labelName, text, style, 4, (height - 22) / 2);
    }
    // Frame numbers start at 1 and follow the order of `states`.
    int index = 1;
    for (const State& state : states) {
        pugi::xml_node frame = xml::frame(clip, index++, state.name);
        xml::place(frame, std::string("face") + state.name);
        pugi::xml_node hit = xml::place(frame, "hit");
        // A button of 180 x 40 scales the hit area by 1.8 and 1.
        xml::set(hit, "scaleX", width / 100);
        xml::set(hit, "scaleY", height / 40);
        // Compared as a string_view, since comparing the bare char pointers would test addresses
        // instead of letters.
        if (std::string_view(state.name) != "Hidden") {
            xml::place(frame, labelName);
        }
    }
}

}  // namespace tools::rouletteart
