#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/base/SingletonSlot.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::dataTypes {

// The configured credit display: the mode, the default mode and whether credits are written as
// currency. One per module, reached through static members.
class CreditFormatModel {
public:
    // Only initialize() makes one; any other construction fails.
    CreditFormatModel();

    // Builds a new model from the settings' "CreditsFormatter" element (an empty node reads as one
    // whose attributes are all empty); fails on an invalid mode or a default that does not match it.
    static void initialize(const platform::xml::Node& settings);
    static bool exists() noexcept { return slot_.exists(); }
    // Empty, empty and false while there is no model.
    static std::string configuredFormattingMode();
    static std::string defaultMode();
    static bool useCurrency();
    static void kill() noexcept { slot_.reset(); }

private:
    void validate() const;

    static inline base::SingletonSlot<CreditFormatModel> slot_{"CreditFormatModel can not be instantiated"};

    std::string mode_;
    std::string default_;
    bool useCurrency_ = false;
};

}  // namespace brx::corvid::games::dataTypes
