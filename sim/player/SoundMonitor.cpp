/*
 * Turns successive looks at the playing sounds into differences, by comparing each look with the
 * volumes kept from the one before.
 */
#include "sim/player/SoundMonitor.hpp"

#include <algorithm>
#include <cmath>

namespace sim::player {

SoundMonitor::Changes SoundMonitor::poll(const host::LocalSounds& sounds) {
    Changes changes;
    std::map<Key, double> now;
    for (const auto& group : sounds.groups()) {
        const bool muted = sounds.mute() || group->mute();
        for (const auto& sound : group->nowPlaying()) {
            Key key{group->name(), sound.playNumber};
            // A volume of 50 becomes 0.5. Muting gives 0 but keeps the key, so it is reported as a
            // volume change and not as a stop.
            const double volume = muted ? 0 : host::LocalSoundGroup::clampVolume(sound.volume) / 100;
            const auto before = playing_.find(key);
            if (before == playing_.end()) {
                changes.started.push_back({key, sound.sound.path, sound.start, sound.loops, volume,
                                           std::isnan(sound.pan) ? 0 : std::clamp(sound.pan, -1.0, 1.0)});
            } else if (before->second != volume) {
                changes.volumes.emplace_back(key, volume);
            }
            now.emplace(std::move(key), volume);
        }
    }
    for (const auto& [key, volume] : playing_) {
        if (!now.contains(key)) {
            changes.stopped.push_back(key);
        }
    }
    // Replaced only after the loop above has searched the old map for keys that are gone.
    playing_ = std::move(now);
    return changes;
}

}  // namespace sim::player
