/*
 * Keeps one group's registered sounds by id, and beside them the list of sounds taken to be
 * playing. Starting a sound copies its registered entry into that list, while stopping or changing
 * a volume touches the list only. Calls on the group itself are logged before they act; the
 * host-side methods log nothing except the fault for an unknown id.
 */
#include "sim/host/LocalSoundGroup.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/lang/Conversions.hpp"

namespace sim::host {

using platform::lang::booleanToText;
using platform::lang::numberToText;

LocalSoundGroup::LocalSoundGroup(std::string name, HostLog& log) : name_(std::move(name)), log_(log) {}

void LocalSoundGroup::setMute(bool mute) {
    log_.add("soundGroup.setMute group=" + name_ + " mute=" + booleanToText(mute));
    mute_ = mute;
}

void LocalSoundGroup::play(std::string_view id, double start, int loops) {
    log_.add("soundGroup.play group=" + name_ + " id=" + std::string(id) + " start=" + numberToText(start) +
             " loops=" + numberToText(loops));
    startSound("soundGroup.play", id, start, loops, 100, 0);
}

void LocalSoundGroup::removeAll() {
    log_.add("soundGroup.removeAll group=" + name_);
    forgetSounds();
}

void LocalSoundGroup::addSound(std::string id, platform::art::SoundEntry sound) {
    sounds_.insert_or_assign(std::move(id), std::move(sound));
}

bool LocalSoundGroup::hasSound(std::string_view id) const {
    return sounds_.find(id) != sounds_.end();
}

std::vector<std::string> LocalSoundGroup::soundIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, sound] : sounds_) {
        ids.push_back(id);
    }
    return ids;
}

void LocalSoundGroup::startSound(std::string_view caller, std::string_view id, double start, int loops,
                                 double volume, double pan) {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) {
        log_.fault(std::string(caller) + ": group " + name_ + " has no sound " + std::string(id));
        return;
    }
    // Removing the old entry first keeps at most one per id, so stopSound and setPlayingVolume
    // always mean a single sound.
    stopSound(id);
    // The entry holds its own copy, so a later addSound under the same id does not alter what is
    // already playing. Numbers begin at 1 and carry on after forgetSounds, so none is reused.
    playing_.push_back(
        {found->first, found->second, start, loops, clampVolume(volume), pan, ++lastPlayNumber_});
}

void LocalSoundGroup::stopSound(std::string_view id) {
    std::erase_if(playing_, [id](const PlayingSound& playing) { return playing.id == id; });
}

void LocalSoundGroup::setPlayingVolume(std::string_view id, double volume) {
    for (PlayingSound& playing : playing_) {
        if (playing.id == id) {
            playing.volume = clampVolume(volume);
        }
    }
}

void LocalSoundGroup::forgetSounds() noexcept {
    playing_.clear();
    sounds_.clear();
}

double LocalSoundGroup::clampVolume(double volume) {
    // NaN is tested first because std::clamp would hand it back unchanged; 150 gives 100 and -5
    // gives 0.
    return std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 100.0);
}

}  // namespace sim::host
