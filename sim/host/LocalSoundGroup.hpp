#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/SoundEntry.hpp"
#include "platform/host/ISoundGroup.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::host {

// One group of the local host's sounds. Nothing is played here: what would be playing is kept in
// nowPlaying() for the desktop player to sound out, and every call is written to the log.
//
// An entry stays in nowPlaying() until it is stopped: the host is not told when a sound ends, and
// the entry carries the sound's duration for whoever plays it. Playing an id that is already
// playing restarts it (the old entry goes, a new one with a new playNumber comes).
class LocalSoundGroup : public platform::host::ISoundGroup {
public:
    struct PlayingSound {
        std::string id;  // as the module named it
        platform::art::SoundEntry sound;
        double start = 0;
        int loops = 0;
        double volume = 100;
        double pan = 0;
        std::uint64_t playNumber = 0;  // grows with every play, so that a restart can be told apart

        friend bool operator==(const PlayingSound&, const PlayingSound&) = default;
    };

    LocalSoundGroup(std::string name, HostLog& log);

    const std::string& name() const override { return name_; }
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    void play(std::string_view id, double start = 0, int loops = 0) override;
    void removeAll() override;

    // The host's side.
    void addSound(std::string id, platform::art::SoundEntry sound);
    bool hasSound(std::string_view id) const;
    std::vector<std::string> soundIds() const;
    const std::vector<PlayingSound>& nowPlaying() const noexcept { return playing_; }

    // `caller` starts the fault written when the group has no such sound. Volume is clamped to 0..100.
    void startSound(std::string_view caller, std::string_view id, double start, int loops, double volume,
                    double pan);
    void stopSound(std::string_view id);
    void stopAllSounds() noexcept { playing_.clear(); }
    // Volume is clamped to 0..100.
    void setPlayingVolume(std::string_view id, double volume);
    void forgetSounds() noexcept;

    // NaN reads as silence.
    static double clampVolume(double volume);

private:
    std::string name_;
    HostLog& log_;
    bool mute_ = false;
    std::map<std::string, platform::art::SoundEntry, std::less<>> sounds_;
    std::vector<PlayingSound> playing_;
    std::uint64_t lastPlayNumber_ = 0;
};

}  // namespace sim::host
