#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components::ui::factories {

// The settings of a glyph text field, read from its "field" element.
class VectorStringConfig : public base::BaseClass {
public:
    static constexpr std::string_view CLASS_DESCRIPTION =
        "brx.corvid.games.components.ui.factories.VectorStringConfig";

    // Fails for a field without an id or without a font package ("resource").
    explicit VectorStringConfig(const platform::xml::Node& field);

    std::string id;
    std::string prefix;
    // The font package's resource id.
    std::string container;
    std::string initialText;
    int horizontalGap = 0;
    int verticalGap = 0;
    unsigned horizontalAlign = 2;
    unsigned verticalAlign = 2;
    unsigned direction = 0;
    bool resizable = false;
    // Along the direction of writing.
    std::uint32_t maxWidth = 0;
    double minScale = 0;
    bool autoResize = true;
    std::optional<std::string> formatter;
    std::optional<std::string> group;
    std::optional<std::string> region;
};

}  // namespace brx::corvid::games::components::ui::factories
