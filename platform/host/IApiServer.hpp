#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/host/FileRequest.hpp"
#include "platform/host/IAdHocPackets.hpp"
#include "platform/host/IApplicationDomain.hpp"
#include "platform/host/PacketRequest.hpp"

namespace platform::host {

// The host's way to files and to the game server. Answers come later, as events on this object:
// exactly one ApiFileLoadEvent COMPLETE per loadFile (there is no failure event) and one
// ApiPacketEvent RECEIVED per sendPacket, never within the call that asked.
class IApiServer : public events::EventDispatcher {
public:
    virtual void loadFile(const FileRequest& request) = 0;
    virtual void sendPacket(const PacketRequest& request) = 0;
    virtual IAdHocPackets& adHocPackets() = 0;
    virtual IApplicationDomain& applicationDomain() = 0;
};

}  // namespace platform::host
