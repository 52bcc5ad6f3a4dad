#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/framework/server/Publisher.hpp"
#include "platform/host/ISoundGroup.hpp"

namespace brx::corvid::tablegames::silverdeal::agents {

// The sound agent ("PUBLISHER_ON_BJSOUNDAGENT"). Plays the game's sounds through the host as one group. The
// group starts muted with the background loop and follows the all-sounds option from the first options notice
// after it exists.
class BJSoundAgent : public games::framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_ON_BJSOUNDAGENT";
    static constexpr std::string_view GROUP_NAME = "BlackJack";
    static constexpr std::string_view SOUNDS_RESOURCE = "GameSounds";
    // In effect endlessly.
    static constexpr int BACKGROUND_LOOPS = 100000000;

    BJSoundAgent();

    void defineServices() override;

    const std::vector<std::string>& soundIds() const noexcept { return ids_; }
    const std::shared_ptr<platform::host::ISoundGroup>& group() const noexcept { return group_; }

    // Releases the group on the host, when there is one.
    void dispose() override;

private:
    using TransportLayer = games::framework::server::TransportLayer;

    void onSoundSetup(TransportLayer& record);
    void onSoundPlay(TransportLayer& record);
    void onOptions(TransportLayer& record);

    std::vector<std::string> ids_;
    std::shared_ptr<platform::host::ISoundGroup> group_;
    bool muteBackground_ = true;
};

}  // namespace brx::corvid::tablegames::silverdeal::agents
