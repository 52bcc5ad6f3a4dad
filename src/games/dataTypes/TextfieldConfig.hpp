#pragma once

#include <memory>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "games/base/SingletonSlot.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/ISubscriber.hpp"

namespace brx::corvid::games::dataTypes {

// Hands the configuration's "textfields" section (the first of the list) to the text-field factory. One per
// module, made by initialize() at start-up and dropped by kill() at exit.
class TextfieldConfig : public base::BaseClass, public interfaces::ISubscriber {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.dataTypes.TextfieldConfig";

    // Only initialize() makes one; any other construction fails.
    TextfieldConfig();

    // Makes the instance (replacing an earlier one), which subscribes to its section.
    static void initialize();
    static void kill() noexcept { slot_.reset(); }
    static bool exists() noexcept { return slot_.exists(); }

private:
    // An empty list leaves the factory as it is.
    void onConfig(framework::server::TransportLayer& record);

    static inline base::SingletonSlot<TextfieldConfig> slot_{
        "Singleton class TextfieldConfig cant be instantiated."};
};

}  // namespace brx::corvid::games::dataTypes
