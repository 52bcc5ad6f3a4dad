#pragma once

#include <memory>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/ISubscriber.hpp"

namespace brx::corvid::games::dataTypes {

// Hands the configuration's "textfields" section (the first of the list) to the text-field factory. One per
// module, made by initialize() at start-up and dropped by kill() at exit.
class TextfieldConfig : public base::BaseClass, public interfaces::ISubscriber {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.dataTypes.TextfieldConfig";
    static constexpr std::string_view CONFIG_PUBLISHER = "AGENT_CONFIG";
    static constexpr std::string_view SERVICE_TEXTFIELD_CONFIG = "TEXTFIELD_CONFIG";

    // Only initialize() makes one; any other construction fails.
    TextfieldConfig();

    // Makes the instance (replacing an earlier one), which subscribes to its section.
    static void initialize();
    static void kill() noexcept { instance_.reset(); }
    static bool exists() noexcept { return instance_ != nullptr; }

private:
    // An empty list leaves the factory as it is.
    void onConfig(framework::server::TransportLayer& record);

    static inline bool constructing_ = false;
    static inline std::shared_ptr<TextfieldConfig> instance_;
};

}  // namespace brx::corvid::games::dataTypes
