#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "games/base/BaseClass.hpp"
#include "games/base/SingletonSlot.hpp"
#include "games/framework/server/ClientList.hpp"
#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IBroker.hpp"

namespace brx::corvid::games::framework {

// The single message broker of a module. Publishers register under unique names; subscribers attach
// callbacks to (publisher name, service name) pairs; a publication calls the pair's subscribers,
// largest priority first, depth first, before it returns. Nothing is caught on the way.
class Broker final : public base::BaseClass, public interfaces::IBroker {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.framework.Broker";
    using PublisherMap = std::unordered_map<std::string_view, std::shared_ptr<server::Publisher>>;

    // Only instance() makes a broker; any other construction fails.
    Broker();

    // The broker; the first access, and the first after a disposal, makes a fresh, empty one.
    static Broker& instance() {
        if (Broker* broker = slot_.get()) [[likely]] {
            return *broker;
        }
        return slot_.make();
    }
    // Whether a broker exists now (none before the first access and after a disposal).
    static bool exists() noexcept { return slot_.exists(); }
    // The next id of the one counter that publishers, services and subscriptions share. Never reset.
    static int internalID() noexcept { return ++idCounter_; }

    // Diagnostics switches that no component sets. With debug on, every delivery first checks again
    // that its publisher is registered.
    static inline bool debug = false;
    static inline std::string publisherToTest;
    // Diagnostics hook, unset unless a tool sets it: told of every accepted publication, once, before
    // its delivery, with the publisher's and the service's names.
    static inline std::function<void(std::string_view publisher, std::string_view service)>
        publicationObserver;

    void registerPublisher(std::shared_ptr<server::Publisher> publisher) override;
    void unRegisterAll() override;
    void unRegisterPublisher(std::string_view name) override;
    std::string printPublishers() const override;
    std::string printServices(std::string_view name) const override;
    void addServicesToPublisher(server::Publisher& publisher,
                                std::unique_ptr<server::ServiceLayer> service) override;
    std::string printAll() const override;
    std::string printAllPublisherObjects() const override;
    int publisherID(std::string_view name) const override;
    std::shared_ptr<server::Publisher> publisherByName(std::string_view name) const override;
    bool isPublisher(std::string_view name) const override { return findPublisher(name) != nullptr; }
    bool integrityCheck() const override;
    void subscribe(interfaces::ISubscriber& subscriber, interfaces::Callback callback,
                   std::string_view publisher, std::string_view service, int priority = 0) override;
    void unSubscribe(const interfaces::ISubscriber& subscriber, const interfaces::Callback& callback,
                     std::string_view publisher, std::string_view service) override;
    void unSubscribeAllFromPublisher(std::string_view name) override;
    void unSubscribeAllFromService(std::string_view publisher, std::string_view service) override;
    void unSubscribeAll() override;
    // The common publication (a service whose bridge is remembered, no diagnostics) is made here in
    // line, in the caller; everything else takes the checked way. Only an untyped service of a
    // publisher registered here remembers its bridge, and only until the publisher is unregistered
    // or any bridge is removed.
    [[gnu::always_inline]] void syndicate(server::Publisher& publisher, std::string_view service,
                                          server::TransportLayer* record = nullptr) override {
        const server::ServiceLayer* found = publisher.findService(service);
        Bridge* bridge = found != nullptr ? found->cachedBridge(server::ClientList::generation()) : nullptr;
        if (bridge == nullptr || record == nullptr || publicationObserver || debug) [[unlikely]] {
            syndicateChecked(publisher, service, record);
            return;
        }
        record->stamp(publisher.name(), found->name());
        bridge->deliver(*record);
    }
    // Unregisters and disposes every publisher, removes every subscription, and empties the instance
    // slot. Safe from inside a delivery: what is still running is released when it has unwound.
    void dispose() override;

    const PublisherMap& publisherMap() const noexcept { return publishers_; }
    // The registered publisher of that name, or null.
    server::Publisher* findPublisher(std::string_view name) const noexcept;

private:
    void syndicateChecked(server::Publisher& publisher, std::string_view service,
                          server::TransportLayer* record);
    void publish(server::Publisher& publisher, std::string_view service, server::TransportLayer& record);
    [[noreturn]] void refuse(const server::Publisher& publisher, std::string_view service,
                             server::TransportLayer& record) const;
    bool isRegistered(const server::Publisher& publisher) const noexcept;
    Bridge& bridgeFor(const server::Publisher& publisher, const server::ServiceLayer& service);
    static void checkPayload(const server::ServiceLayer& service, const server::TransportLayer& record);
    [[noreturn]] static void throwNoPublisher(std::string_view name);

    PublisherMap publishers_;
    std::shared_ptr<server::ClientList> clientList_;
    bool disposed_ = false;

    static inline base::SingletonSlot<Broker> slot_{"Can't Instantiate Broker"};
    static inline int idCounter_ = 0;
};

}  // namespace brx::corvid::games::framework
