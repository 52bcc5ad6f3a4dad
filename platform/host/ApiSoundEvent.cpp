/*
 * Carries a sound notice whose group and sound ids are held by value, so each clone has its own
 * copies.
 */
#include "platform/host/ApiSoundEvent.hpp"

#include <utility>

#include "platform/display/EventFieldText.hpp"

namespace platform::host {

ApiSoundEvent::ApiSoundEvent(std::string_view type, std::string group, std::vector<std::string> soundIds)
    : Event(type), group(std::move(group)), soundIds(std::move(soundIds)) {}

std::unique_ptr<events::Event> ApiSoundEvent::clone() const {
    return std::make_unique<ApiSoundEvent>(*this);
}

std::string ApiSoundEvent::toString() const {
    // Writes the group alone; the sound ids are left out of the text.
    return formatToString("ApiSoundEvent", display::EventFieldText().text("group", group).str());
}

}  // namespace platform::host
