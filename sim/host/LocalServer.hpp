#pragma once

#include <memory>

#include "platform/host/FileRequest.hpp"
#include "platform/host/IApiServer.hpp"
#include "platform/host/PacketRequest.hpp"
#include "sim/host/DeliveryQueue.hpp"
#include "sim/host/FileFetcher.hpp"
#include "sim/host/FileSource.hpp"
#include "sim/host/HostLog.hpp"
#include "sim/host/LocalAdHocPackets.hpp"
#include "sim/host/LocalApplicationDomain.hpp"
#include "sim/host/ModuleGuard.hpp"
#include "sim/host/TableServer.hpp"

namespace sim::host {

// Files and packets. Requests are recorded and queued; their answers go out when the loop is pumped,
// one event per request, never inside the call that asked.
class LocalServer : public platform::host::IApiServer {
public:
    LocalServer(HostLog& log, ModuleGuard& guard, DeliveryQueue& queue,
                std::shared_ptr<const FileSource> files, std::shared_ptr<TableServer> table);

    void loadFile(const platform::host::FileRequest& request) override;
    void sendPacket(const platform::host::PacketRequest& request) override;
    platform::host::IAdHocPackets& adHocPackets() override { return adHoc_; }
    platform::host::IApplicationDomain& applicationDomain() override { return domain_; }

    LocalAdHocPackets& localAdHocPackets() noexcept { return adHoc_; }
    LocalApplicationDomain& localApplicationDomain() noexcept { return domain_; }
    // The game server it asks, for those who look at what the table holds.
    const std::shared_ptr<TableServer>& table() const noexcept { return table_; }

private:
    void answerFile(const platform::host::FileRequest& request);
    void answerPacket(const platform::host::PacketRequest& request);

    HostLog& log_;
    ModuleGuard& guard_;
    // Queued jobs hold a bare pointer to this server, so it must still exist when the queue runs
    // them.
    DeliveryQueue& queue_;
    // Must stay above fetcher_, which is constructed with it.
    LocalApplicationDomain domain_;
    FileFetcher fetcher_;
    // Never null once construction has succeeded.
    std::shared_ptr<TableServer> table_;
    LocalAdHocPackets adHoc_;
};

}  // namespace sim::host
