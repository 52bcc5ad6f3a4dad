/*
 * Turns reported sound changes into voices and sums them into the device's stream. Changes arrive
 * through apply, which decodes files first and then edits the voice list under the device lock;
 * SDL's audio thread calls mixInto with that lock held, and mix advances the voices and drops the
 * finished ones. Positions and lengths count single 16-bit values, two per stereo frame. Without a
 * device apply does nothing, so no file is loaded.
 */
#include "sim/player/AudioOutput.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sim::player {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// Holds the device's lock for a scope, so the mixer never sees half a change.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) {
            SDL_LockAudioDevice(device_);
        }
    }
    ~DeviceLock() {
        if (device_ != 0) {
            SDL_UnlockAudioDevice(device_);
        }
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

AudioOutput::AudioOutput(Warn warn) : warn_(std::move(warn)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warn_(std::string("no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = &AudioOutput::mixInto;
    wanted.userdata = this;
    // No format change is allowed (last argument 0), so SDL converts if the hardware differs and
    // the mixer can rely on 16-bit stereo at 44100 Hz.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
    if (device_ == 0) {
        warn_(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) {
        // Closing ends the callbacks before the members the mixer reads are destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioOutput::apply(const SoundMonitor::Changes& changes) {
    if (device_ == 0) {
        return;
    }
    // Filled before the lock is taken: decoding a file under it would hold up the audio thread.
    std::vector<Voice> started;
    for (const SoundMonitor::Start& start : changes.started) {
        auto samples = load(start.file);
        if (!samples || samples->empty()) {
            continue;
        }
        Voice voice{.key = start.key, .samples = samples, .loopsLeft = std::max(0, start.loops)};
        const double offset = std::max(0.0, start.startMs) * kRate / 1000.0;
        // The offset is cut to whole frames before it is doubled, so a voice starts on a left
        // sample: 500 ms gives 22050 frames, position 44100. A start past the end is capped at the
        // sample count.
        voice.position = std::min(samples->size(), static_cast<std::size_t>(offset) * kChannels);
        setVolume(voice, start.volume, start.pan);
        pans_[start.key] = start.pan;
        started.push_back(std::move(voice));
    }
    const DeviceLock lock(device_);
    for (const SoundMonitor::Key& key : changes.stopped) {
        std::erase_if(voices_, [&](const Voice& voice) { return voice.key == key; });
        pans_.erase(key);
    }
    for (const auto& [key, volume] : changes.volumes) {
        for (Voice& voice : voices_) {
            if (voice.key == key) {
                setVolume(voice, volume, pans_[key]);
            }
        }
    }
    for (Voice& voice : started) {
        voices_.push_back(std::move(voice));
    }
}

// Pan only lowers the opposite side: volume 0.8 with pan 0.5 gives left 0.4 and right 0.8, and pan
// 0 leaves both at 0.8.
void AudioOutput::setVolume(Voice& voice, double volume, double pan) {
    voice.left = static_cast<float>(volume * std::min(1.0, 1.0 - pan));
    voice.right = static_cast<float>(volume * std::min(1.0, 1.0 + pan));
}

void AudioOutput::mixInto(void* self, Uint8* stream, int bytes) {
    static_cast<AudioOutput*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                         static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

// On SDL's audio thread, with the device locked by SDL.
void AudioOutput::mix(std::int16_t* out, std::size_t samples) {
    // Summed in float and clamped only at the end, so overlapping loud voices saturate instead of
    // wrapping round.
    std::vector<float> sum(samples, 0.0F);
    for (Voice& voice : voices_) {
        for (std::size_t at = 0; at < samples; ++at) {
            // Checked before each read, so a loop can restart in the middle of the buffer.
            // loopsLeft counts the repeats after the first pass: 2 plays the sound three times.
            // Since apply admits no empty sound, the read after the restart is in range.
            if (voice.position >= voice.samples->size()) {
                if (voice.loopsLeft == 0) {
                    break;
                }
                --voice.loopsLeft;
                voice.position = 0;
            }
            sum[at] += (*voice.samples)[voice.position++] * (at % 2 == 0 ? voice.left : voice.right);
        }
    }
    std::erase_if(voices_, [](const Voice& voice) {
        return voice.position >= voice.samples->size() && voice.loopsLeft == 0;
    });
    for (std::size_t at = 0; at < samples; ++at) {
        out[at] = static_cast<std::int16_t>(std::clamp(sum[at], -32768.0F, 32767.0F));
    }
}

std::shared_ptr<const AudioOutput::Samples> AudioOutput::load(const std::filesystem::path& file) {
    const auto known = decoded_.find(file);
    if (known != decoded_.end()) {
        return known->second;
    }
    std::shared_ptr<Samples> samples;
    SDL_AudioSpec source{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &source, &data, &length) == nullptr) {
        warn_("sound " + file.string() + " not played: " + SDL_GetError());
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, spec_.format, spec_.channels,
                              spec_.freq) < 0) {
            warn_("sound " + file.string() + " not played: " + SDL_GetError());
        } else {
            // SDL converts in place, so the buffer needs room for the largest intermediate size,
            // len_mult times the input; len_cvt then tells how much of it is the result.
            std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
            std::memcpy(buffer.data(), data, length);
            cvt.buf = buffer.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                samples = std::make_shared<Samples>(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
                std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(std::int16_t));
            } else {
                warn_("sound " + file.string() + " not played: " + SDL_GetError());
            }
        }
        SDL_FreeWAV(data);
    }
    // A failure is stored as null too, so the file is neither tried nor reported again.
    decoded_[file] = samples;
    return samples;
}

}  // namespace sim::player
