#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/host/LocalSounds.hpp"

namespace sim::player {

// Watches what the local host says is playing and tells the speaker what changed since the last
// look: sounds begun (a restart is a new one), sounds stopped, and volumes changed. A muted host or
// group plays at volume 0, so that unmuting resumes the sounds still going.
class SoundMonitor {
public:
    // One play of a sound: its group and the group's play number.
    using Key = std::pair<std::string, std::uint64_t>;

    struct Start {
        Key key;
        std::filesystem::path file;
        double startMs = 0;
        int loops = 0;
        double volume = 1;  // 0..1
        double pan = 0;     // -1..1
    };
    struct Changes {
        std::vector<Start> started;
        std::vector<Key> stopped;
        std::vector<std::pair<Key, double>> volumes;
    };

    Changes poll(const host::LocalSounds& sounds);

private:
    std::map<Key, double> playing_;
};

}  // namespace sim::player
