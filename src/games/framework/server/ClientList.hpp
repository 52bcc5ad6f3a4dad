#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "games/base/BaseClass.hpp"
#include "games/framework/Bridge.hpp"
#include "games/interfaces/IClientList.hpp"
#include "games/interfaces/ISubscriptionRegistry.hpp"

namespace brx::corvid::games::framework {
class Broker;
}

namespace brx::corvid::games::framework::server {

// The bridges of every pair, by publisher name and then by service name. A bridge is made on the first
// use of its pair, whether or not a publisher of that name exists.
//
// It is the registry of its subscribers: one that dies leaves every bridge. It is held shared so that
// subscribers can link to it weakly; when the broker drops it, those links lapse.
class ClientList final : public base::BaseClass,
                         public interfaces::IClientList,
                         public interfaces::ISubscriptionRegistry,
                         public std::enable_shared_from_this<ClientList> {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.framework.server.ClientList";
    using Services = std::unordered_map<std::string_view, std::unique_ptr<Bridge>>;
    using Dict = std::unordered_map<std::string_view, Services>;

    explicit ClientList(const Broker& broker);

    Bridge& getBridge(std::string_view publisher, std::string_view service) override;
    // The pair's bridge, or null when the pair has none yet.
    Bridge* findBridge(std::string_view publisher, std::string_view service) const noexcept;
    void unSubscribeAllFromService(std::string_view publisher, std::string_view service) override;
    void unSubscribeAllFromPublisher(std::string_view publisher) override;
    void unSubscribeAll() override;
    void removeSubscriber(const interfaces::ISubscriber& subscriber);
    void forgetSubscriber(const interfaces::ISubscriber& subscriber) noexcept override {
        removeSubscriber(subscriber);
    }
    std::string printAllSubscribers() const override;
    // Pairs with subscribers whose publisher is not registered, has no services or lacks the service.
    int integrityCheck() const override;
    const Dict& dict() const noexcept { return dict_; }
    void dispose() override;

    // Rises whenever any bridge is removed, so that a remembered bridge is known to be stale.
    static std::uint64_t generation() noexcept { return generation_; }

private:
    Services& knownPublisher(std::string_view publisher);
    static void removeBridges(Services& services);

    const Broker* broker_;
    Dict dict_;
    static inline std::uint64_t generation_ = 1;
};

}  // namespace brx::corvid::games::framework::server
