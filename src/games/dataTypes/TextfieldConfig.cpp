#include "games/dataTypes/TextfieldConfig.hpp"

#include <stdexcept>

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"

namespace brx::corvid::games::dataTypes {

TextfieldConfig::TextfieldConfig() {
    if (!constructing_) {
        throw std::runtime_error("Singleton class TextfieldConfig cant be instantiated.");
    }
    constructing_ = false;
    setClassDescription(CLASS_DESCRIPTION);
}

void TextfieldConfig::initialize() {
    constructing_ = true;
    instance_ = std::make_shared<TextfieldConfig>();
    framework::Diplomat::subscribe(instance_.get(), &TextfieldConfig::onConfig,
                                   logicblocks::agents::ConfigAgentCore::PUBLISHER_NAME,
                                   logicblocks::agents::ConfigAgentCore::SERVICE_TEXTFIELD_CONFIG);
}

// The glyph text fields that this section defines come with the text-field factory; until then the
// section is taken and left.
void TextfieldConfig::onConfig(framework::server::TransportLayer&) {}

}  // namespace brx::corvid::games::dataTypes
