/*
 * Passes the text-field configuration from the broker to the text-field factory and keeps none of
 * it. initialize makes the instance and subscribes it; each delivered record then runs onConfig,
 * which expects a vector of XML nodes as its payload.
 */
#include "games/dataTypes/TextfieldConfig.hpp"

#include <vector>

#include "games/components/ui/factories/TextFieldAbstractFactory.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "platform/xml/Node.hpp"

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

void TextfieldConfig::onConfig(framework::server::TransportLayer& record) {
    const auto& sections = record.dataAs<std::vector<platform::xml::Node>>();
    if (!sections.empty()) {
        // Each record with a section initializes the factory again, not just the first one.
        components::ui::factories::TextFieldAbstractFactory::initialize(sections.front());
    }
}

}  // namespace brx::corvid::games::dataTypes
