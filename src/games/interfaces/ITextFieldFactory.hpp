#pragma once

#include <memory>
#include <optional>
#include <string>

#include "games/base/BaseClass.hpp"
#include "games/interfaces/IResizableComponentText.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::interfaces {

// Builds the text fields of one kind from that kind's settings record.
class ITextFieldFactory {
public:
    virtual ~ITextFieldFactory() = default;

    // Without an id, the field's id is made from the definition's.
    virtual std::shared_ptr<IResizableComponentText> createTextField(
        const std::shared_ptr<base::BaseClass>& config,
        const std::optional<std::string>& id = std::nullopt) = 0;
    // The kind's settings read from a "field" element.
    virtual std::shared_ptr<base::BaseClass> buildConfig(const platform::xml::Node& field) = 0;
};

}  // namespace brx::corvid::games::interfaces
