#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/player/SoundMonitor.hpp"

namespace sim::player {

// Plays the sounds the monitor reports through one SDL audio device, mixing them in 16-bit stereo.
// WAV files are decoded and converted once and kept; a file that is missing or unreadable is
// reported once through `warn` and stays silent.
//
// SDL calls the mixer on its own audio thread: the voices are shared with it under the device's
// lock, and nothing else crosses over.
class AudioOutput {
public:
    using Warn = std::function<void(const std::string&)>;

    // Opens the default device; when there is none, the output stays silent (see open()).
    explicit AudioOutput(Warn warn);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open() const noexcept { return device_ != 0; }
    void apply(const SoundMonitor::Changes& changes);

private:
    using Samples = std::vector<std::int16_t>;  // interleaved stereo at the device's rate

    struct Voice {
        SoundMonitor::Key key;
        std::shared_ptr<const Samples> samples;
        std::size_t position = 0;  // in samples
        int loopsLeft = 0;
        float left = 1;
        float right = 1;
    };

    static void mixInto(void* self, Uint8* stream, int bytes);
    void mix(std::int16_t* out, std::size_t samples);
    std::shared_ptr<const Samples> load(const std::filesystem::path& file);
    static void setVolume(Voice& voice, double volume, double pan);

    Warn warn_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::map<std::filesystem::path, std::shared_ptr<const Samples>> decoded_;
    std::vector<Voice> voices_;
    std::map<SoundMonitor::Key, double> pans_;
};

}  // namespace sim::player
