#include "games/dataTypes/TextfieldConfig.hpp"

#include <stdexcept>
#include <vector>

#include "games/components/ui/factories/TextFieldAbstractFactory.hpp"
#include "games/framework/Diplomat.hpp"
#include "platform/xml/Node.hpp"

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
    framework::Diplomat::subscribe(instance_.get(), &TextfieldConfig::onConfig, CONFIG_PUBLISHER,
                                   SERVICE_TEXTFIELD_CONFIG, 0);
}

void TextfieldConfig::onConfig(framework::server::TransportLayer& record) {
    const auto& sections = record.dataAs<std::vector<platform::xml::Node>>();
    if (!sections.empty()) {
        components::ui::factories::TextFieldAbstractFactory::initialize(sections.front());
    }
}

}  // namespace brx::corvid::games::dataTypes
