#pragma once

#include <string>
#include <string_view>

namespace platform::host {

// Sounds the host holds for a module under one group name (ISounds::add).
class ISoundGroup {
public:
    virtual ~ISoundGroup() = default;

    virtual const std::string& name() const = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
    // Plays the sound from `start` (milliseconds); `loops` more times after the first.
    virtual void play(std::string_view id, double start = 0, int loops = 0) = 0;
    // Stops the group's sounds and forgets them.
    virtual void removeAll() = 0;
};

}  // namespace platform::host
