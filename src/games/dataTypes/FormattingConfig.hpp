#pragma once

#include <memory>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "games/base/SingletonSlot.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/ISubscriber.hpp"

namespace brx::corvid::games::dataTypes {

// Takes the configuration's formatting section for the module's money formatting: the credit-format
// model, the formatter registry and the formatting regions. One per module: made at start-up, dropped at
// exit.
class FormattingConfig : public base::BaseClass, public interfaces::ISubscriber {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.dataTypes.FormattingConfig";

    // Only initialize() makes one; any other construction fails.
    FormattingConfig();

    // Makes the instance (replacing an earlier one), which subscribes to its section.
    static void initialize();
    // Drops the model, the registry, the regions and the instance.
    static void kill();
    static bool exists() noexcept { return slot_.exists(); }

private:
    // The payload is the configuration's "formatting" elements; only the first counts.
    void onConfig(framework::server::TransportLayer& record);

    static inline base::SingletonSlot<FormattingConfig> slot_{
        "Singleton class FormattingConfig cant be instantiated."};
};

}  // namespace brx::corvid::games::dataTypes
