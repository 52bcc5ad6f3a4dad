#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ApiSoundEvent.hpp"
#include "platform/host/IApiSounds.hpp"
#include "platform/time/Clock.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/LocalSoundGroup.hpp"
#include "sim/host/ModuleGuard.hpp"

namespace sim::host {

// The local host's sounds: every call is written to the log ("sounds.play id=snd_win group=Roulette
// start=0 loops=0 volume=100", " pan=.." added when not 0) and what would be playing is kept per
// group (LocalSoundGroup::nowPlaying). The reads mute() and group() are not logged, so that the
// player can look without changing the log.
//
// Faults: an id the package has no sound for, a group that does not exist, a sound not added to
// the group. Volumes are clamped to 0..100 (NaN is 0).
//
// A volume change over time sets the playing sounds of those ids to `from` at once and to `to`
// when it ends, `milliseconds` later on the process clock; then VOLUMEOVERTIME is raised with the
// group and the ids still changing. A duration that is not a finite, positive number ends on the
// clock's next advance. A new change of an id replaces its pending one; stopVolumeOverTime and
// removeAll cancel it (stopping the sound does not), and a change left with no ids raises nothing.
class LocalSounds : public platform::host::IApiSounds {
public:
    // With a guard, the events it raises pass the host's check for a cleaned-up module.
    explicit LocalSounds(HostLog& log, ModuleGuard* guard = nullptr);
    ~LocalSounds() override;
    LocalSounds(const LocalSounds&) = delete;
    LocalSounds& operator=(const LocalSounds&) = delete;

    bool mute() const override { return mute_; }
    // Raises MUTE on every call, at once.
    void setMute(bool mute) override;

    // An empty package faults every id; the group is made all the same.
    std::shared_ptr<platform::host::ISoundGroup> add(
        const std::shared_ptr<platform::art::ArtPackage>& package, const std::vector<std::string>& ids,
        std::string_view group) override;
    std::shared_ptr<platform::host::ISoundGroup> group(std::string_view name) const override;

    void play(std::string_view id, std::string_view group, double start = 0, int loops = 0,
              double volume = 100, double pan = 0) override;
    void stop(std::string_view id, std::string_view group) override;
    void setChannelVolumeOverTime(const std::vector<std::string>& ids, std::string_view group, double from,
                                  double to, double milliseconds) override;
    void stopVolumeOverTime(std::string_view id, std::string_view group) override;
    void stopAll(std::string_view group) override;
    void removeAll(std::string_view group) override;

    // The host's side: the groups by name, for the player.
    std::vector<std::shared_ptr<LocalSoundGroup>> groups() const;
    std::shared_ptr<LocalSoundGroup> localGroup(std::string_view name) const;

private:
    void raise(platform::host::ApiSoundEvent& event);

    struct VolumeChange {
        std::string group;
        std::vector<std::string> ids;
        double to = 0;
        platform::time::Clock::CallId call;
    };

    // Faults `caller` when the group does not exist.
    std::shared_ptr<LocalSoundGroup> existingGroup(std::string_view caller, std::string_view name) const;
    void finishVolumeChange(std::uint64_t key);
    // Drops the id from the group's pending changes; no id drops them all.
    void cancelVolumeChanges(std::string_view group, std::optional<std::string_view> id);

    HostLog& log_;
    ModuleGuard* guard_;
    bool mute_ = false;
    std::map<std::string, std::shared_ptr<LocalSoundGroup>, std::less<>> groups_;
    std::map<std::uint64_t, VolumeChange> changes_;
    std::uint64_t lastChange_ = 0;
};

}  // namespace sim::host
