#pragma once

#include <cstdint>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"

namespace brx::corvid::games::logicblocks::agents {

// Carries the host's system notices inside the module (system ready, system error, balance changes)
// and turns an exit request into the exit confirmation on which the module is disposed. It also tells
// the host, once, that the module is initialised.
class CorvidSystemAgent : public framework::server::Publisher, public interfaces::IActor {
public:
    static constexpr std::string_view PUBLISHER_NAME = "AGENT_CORVID_SYSTEM";
    static constexpr std::string_view SERVICE_SYSTEM_READY = "SYSTEM_READY";
    // Payload: the host's balance in minor units (std::uint32_t).
    static constexpr std::string_view SERVICE_BANK_BALANCE = "BANK_BALANCE";
    static constexpr std::string_view SERVICE_EXIT = "EXIT";
    static constexpr std::string_view SERVICE_REQUEST_EXIT = "REQUEST_EXIT";
    static constexpr std::string_view SERVICE_ERROR = "ERROR";
    // A ready view of this name never marks the module initialised: its files are the preloader's.
    static constexpr std::string_view PRELOAD_VIEW = "PRELOAD";

    CorvidSystemAgent();

    void defineServices() override;

    // Writing true publishes "EXIT"; false does nothing.
    void setExit(bool exit);
    double balance() const noexcept { return balance_; }
    bool errorAnnounced() const noexcept { return error_; }
    // Whether the host has been told that the module is initialised.
    bool viewSeen() const noexcept { return viewSeen_; }

    bool canShow() const override { return true; }
    bool canDo() const override { return true; }
    bool isReady() const override { return false; }
    bool canConfig() const override { return true; }

private:
    using TransportLayer = framework::server::TransportLayer;

    void onViewReady(TransportLayer& record);
    void onSystemReady(TransportLayer& record);
    void onRequestExit(TransportLayer& record);
    void onError(TransportLayer& record);
    void onResponse(TransportLayer& record);
    void onBankBalance(TransportLayer& record);

    double balance_ = 0;
    bool error_ = false;
    bool viewSeen_ = false;
};

}  // namespace brx::corvid::games::logicblocks::agents
