#include "games/dataTypes/TextfieldConfig.hpp"

#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"

namespace brx::corvid::games::dataTypes {

TextfieldConfig::TextfieldConfig() {
    slot_.admit();
    setClassDescription(CLASS_DESCRIPTION);
}

void TextfieldConfig::initialize() {
    // The one replaced, if any, leaves the broker as it goes.
    framework::Diplomat::subscribe(&slot_.make(), &TextfieldConfig::onConfig,
                                   logicblocks::agents::ConfigAgentCore::PUBLISHER_NAME,
                                   logicblocks::agents::ConfigAgentCore::SERVICE_TEXTFIELD_CONFIG);
}

// The glyph text fields that this section defines come with the text-field factory; until then the
// section is taken and left.
void TextfieldConfig::onConfig(framework::server::TransportLayer&) {}

}  // namespace brx::corvid::games::dataTypes
