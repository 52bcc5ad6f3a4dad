/*
 * Manages sound groups by name and the volume changes still waiting on the process clock. Calls
 * are logged first, then the group is looked up and the work passed to it; a missing group leaves
 * a fault in the log instead of an exception. A volume change is stored under a growing key, and
 * its clock callback uses that key to find it again, finish it and raise the event. Cancelling
 * works on the same map, so a stored change and its clock call have to go together.
 */
#include "sim/host/LocalSounds.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/art/ArtError.hpp"
#include "platform/art/ArtPackage.hpp"
#include "platform/host/ApiSoundEvent.hpp"
#include "platform/lang/Conversions.hpp"

namespace sim::host {

using platform::host::ApiSoundEvent;
using platform::host::ISoundGroup;
using platform::lang::booleanToText;
using platform::lang::numberToText;
using platform::time::Clock;

namespace {

// Gives the ids as one comma-separated text for the log: snd_a and snd_b become "snd_a,snd_b".
std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

// The clock takes only finite delays from 0 up.
double delayOf(double milliseconds) {
    // NaN, infinities and negative values all become 0, while 250 stays 250. NaN and infinity need
    // the isfinite test, as infinity would pass the comparison alone.
    return std::isfinite(milliseconds) && milliseconds > 0 ? milliseconds : 0.0;
}

}  // namespace

LocalSounds::LocalSounds(HostLog& log, ModuleGuard* guard) : log_(log), guard_(guard) {}

void LocalSounds::raise(ApiSoundEvent& event) {
    // Without a guard the event goes straight to this object's listeners; with one, the guard
    // decides and gets the group as extra log text, left out for events such as MUTE that have
    // none.
    if (guard_ != nullptr) {
        guard_->raise(*this, "sounds", event, event.group.empty() ? "" : " group=" + event.group);
    } else {
        dispatchEvent(event);
    }
}

LocalSounds::~LocalSounds() {
    // Each pending callback holds a plain pointer to this object, and the clock outlives it, so
    // every call left must be cancelled here.
    for (const auto& [key, change] : changes_) {
        Clock::instance().cancel(change.call);
    }
}

void LocalSounds::setMute(bool mute) {
    log_.add("sounds.setMute mute=" + booleanToText(mute));
    mute_ = mute;
    ApiSoundEvent event(ApiSoundEvent::MUTE);
    raise(event);
}

std::shared_ptr<ISoundGroup> LocalSounds::add(const std::shared_ptr<platform::art::ArtPackage>& package,
                                              const std::vector<std::string>& ids, std::string_view group) {
    const std::string packageName = package ? package->name() : "";
    log_.add("sounds.add package=" + packageName + " group=" + std::string(group) + " ids=" + joined(ids));
    auto found = groups_.find(group);
    // A group that already exists is extended, so sounds added under the same name by several
    // calls gather in one object, and earlier holders of the group see the new ones.
    if (found == groups_.end()) {
        found =
            groups_.emplace(std::string(group), std::make_shared<LocalSoundGroup>(std::string(group), log_))
                .first;
    }
    for (const std::string& id : ids) {
        if (!package) {
            log_.fault("sounds.add: no package for sound " + id);
            continue;
        }
        // The error is caught per id, so one missing sound does not keep the ids after it from
        // being added.
        try {
            found->second->addSound(id, package->soundEntry(id));
        } catch (const platform::art::ArtError&) {
            log_.fault("sounds.add: package " + packageName + " has no sound " + id);
        }
    }
    return found->second;
}

// An unknown name gives null and writes no fault, unlike the calls that go through existingGroup.
std::shared_ptr<ISoundGroup> LocalSounds::group(std::string_view name) const {
    return localGroup(name);
}

std::shared_ptr<LocalSoundGroup> LocalSounds::localGroup(std::string_view name) const {
    const auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<LocalSoundGroup>> LocalSounds::groups() const {
    std::vector<std::shared_ptr<LocalSoundGroup>> all;
    for (const auto& [name, group] : groups_) {
        all.push_back(group);
    }
    return all;
}

std::shared_ptr<LocalSoundGroup> LocalSounds::existingGroup(std::string_view caller,
                                                            std::string_view name) const {
    auto found = localGroup(name);
    if (!found) {
        log_.fault(std::string(caller) + ": no sound group " + std::string(name));
    }
    return found;
}

void LocalSounds::play(std::string_view id, std::string_view group, double start, int loops, double volume,
                       double pan) {
    // Logged before the lookup, so a failing call still shows up, followed by its fault. The
    // volume is logged as clamped: a call with 130 reads volume=100.
    log_.add("sounds.play id=" + std::string(id) + " group=" + std::string(group) +
             " start=" + numberToText(start) + " loops=" + numberToText(loops) +
             " volume=" + numberToText(LocalSoundGroup::clampVolume(volume)) +
             (pan == 0 ? "" : " pan=" + numberToText(pan)));
    if (auto found = existingGroup("sounds.play", group)) {
        found->startSound("sounds.play", id, start, loops, volume, pan);
    }
}

void LocalSounds::stop(std::string_view id, std::string_view group) {
    log_.add("sounds.stop id=" + std::string(id) + " group=" + std::string(group));
    if (auto found = existingGroup("sounds.stop", group)) {
        found->stopSound(id);
    }
}

void LocalSounds::setChannelVolumeOverTime(const std::vector<std::string>& ids, std::string_view group,
                                           double from, double to, double milliseconds) {
    const double fromVolume = LocalSoundGroup::clampVolume(from);
    const double toVolume = LocalSoundGroup::clampVolume(to);
    log_.add("sounds.setChannelVolumeOverTime ids=" + joined(ids) + " group=" + std::string(group) +
             " from=" + numberToText(fromVolume) + " to=" + numberToText(toVolume) +
             " milliseconds=" + numberToText(milliseconds));
    const auto found = existingGroup("sounds.setChannelVolumeOverTime", group);
    if (!found) {
        return;
    }
    // The change owns copies of the group name and ids, since the caller's views may be gone when
    // the clock calls back.
    VolumeChange change{std::string(group), {}, toVolume, {}};
    for (const std::string& id : ids) {
        if (!found->hasSound(id)) {
            log_.fault("sounds.setChannelVolumeOverTime: group " + change.group + " has no sound " + id);
            continue;
        }
        // An id belongs to one pending change at a time; otherwise the older change would end
        // later and overwrite the volume set here. The new change is not in the map yet, so it is
        // not affected.
        cancelVolumeChanges(group, id);
        found->setPlayingVolume(id, fromVolume);
        change.ids.push_back(id);
    }
    // With no known id there is nothing to finish, so no clock call is made and no event follows.
    if (change.ids.empty()) {
        return;
    }
    // The callback captures the key and not a reference, so it stays harmless if the change is
    // erased; keys are never reused.
    const std::uint64_t key = ++lastChange_;
    change.call =
        Clock::instance().callLater(delayOf(milliseconds), [this, key] { finishVolumeChange(key); });
    changes_.emplace(key, std::move(change));
}

void LocalSounds::finishVolumeChange(std::uint64_t key) {
    const auto found = changes_.find(key);
    if (found == changes_.end()) {
        return;
    }
    // The change is taken out of the map before the event is raised, so a listener may start or
    // cancel changes without meeting this finished one.
    VolumeChange change = std::move(found->second);
    changes_.erase(found);
    // The group is looked up afresh by name. Ids whose sound was stopped meanwhile have no playing
    // entry to set, but are still named in the event.
    if (auto target = localGroup(change.group)) {
        for (const std::string& id : change.ids) {
            target->setPlayingVolume(id, change.to);
        }
    }
    ApiSoundEvent event(ApiSoundEvent::VOLUMEOVERTIME, change.group, change.ids);
    raise(event);
}

void LocalSounds::stopVolumeOverTime(std::string_view id, std::string_view group) {
    log_.add("sounds.stopVolumeOverTime id=" + std::string(id) + " group=" + std::string(group));
    cancelVolumeChanges(group, id);
}

// Takes the id out of every pending change of the group. If a change covers a and b, cancelling a
// leaves it running for b; cancelling b as well empties it, which cancels its clock call and
// erases it. Changes of other groups never have an empty id list, because none is stored without
// ids, so the emptiness test passes over them.
void LocalSounds::cancelVolumeChanges(std::string_view group, std::optional<std::string_view> id) {
    for (auto change = changes_.begin(); change != changes_.end();) {
        if (change->second.group == group) {
            std::erase_if(change->second.ids, [id](const std::string& each) { return !id || each == *id; });
        }
        if (change->second.ids.empty()) {
            Clock::instance().cancel(change->second.call);
            change = changes_.erase(change);
        } else {
            ++change;
        }
    }
}

void LocalSounds::stopAll(std::string_view group) {
    log_.add("sounds.stopAll group=" + std::string(group));
    if (auto found = existingGroup("sounds.stopAll", group)) {
        // Pending volume changes are left alone here, so they still end and raise their event.
        found->stopAllSounds();
    }
}

void LocalSounds::removeAll(std::string_view group) {
    log_.add("sounds.removeAll group=" + std::string(group));
    if (auto found = existingGroup("sounds.removeAll", group)) {
        // Changes refer to their group by name, so one left pending would act on a new group added
        // later under the same name.
        cancelVolumeChanges(group, std::nullopt);
        // Others may still hold this group, so it is emptied as well as dropped from the map.
        found->forgetSounds();
        groups_.erase(groups_.find(group));
    }
}

}  // namespace sim::host
