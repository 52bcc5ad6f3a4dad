#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtPackage.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/host/ISoundGroup.hpp"

namespace platform::host {

// The host plays the module's sounds, kept in named groups. ApiSoundEvent MUTE is raised here when
// the global mute changes, VOLUMEOVERTIME when a volume change over time ends. Volumes run 0 to 100.
class IApiSounds : public events::EventDispatcher {
public:
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;

    // Takes the package's sounds of those ids into the group (made when new); they can be played as
    // soon as this returns.
    virtual std::shared_ptr<ISoundGroup> add(const std::shared_ptr<art::ArtPackage>& package,
                                             const std::vector<std::string>& ids, std::string_view group) = 0;
    // The group of that name, or null.
    virtual std::shared_ptr<ISoundGroup> group(std::string_view name) const = 0;

    // `start` in milliseconds; `loops` more times after the first; pan -1 (left) to 1 (right).
    virtual void play(std::string_view id, std::string_view group, double start = 0, int loops = 0,
                      double volume = 100, double pan = 0) = 0;
    virtual void stop(std::string_view id, std::string_view group) = 0;
    virtual void setChannelVolumeOverTime(const std::vector<std::string>& ids, std::string_view group,
                                          double from, double to, double milliseconds) = 0;
    virtual void stopVolumeOverTime(std::string_view id, std::string_view group) = 0;
    virtual void stopAll(std::string_view group) = 0;
    // Stops the group's sounds and forgets the group.
    virtual void removeAll(std::string_view group) = 0;
};

}  // namespace platform::host
