#pragma once

#include <string_view>

#include "platform/lang/Any.hpp"

namespace brx::corvid::tablegames::silverdeal::utility {

// The table's widgets are no publishers: they publish their sounds and notices as services of the
// round director's publisher (DirectorServices), found by name in the broker.
class DirectorRelay {
public:
    DirectorRelay() = delete;

    // Publishes one of DirectorServices on the director's behalf; while no director is registered nobody
    // could hear it, and nothing is published.
    static void publish(std::string_view service, platform::lang::Any payload = {});
    // The sound id travels as a std::string.
    static void playSound(std::string_view soundId);
};

}  // namespace brx::corvid::tablegames::silverdeal::utility
