#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "games/base/BaseClass.hpp"
#include "games/framework/server/DeliveryScope.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/IBridge.hpp"
#include "games/interfaces/ISubscriptionRegistry.hpp"

namespace brx::corvid::games::framework {

// The subscriptions of one pair, in delivery order (largest priority first, equal priorities in the
// order they subscribed).
//
// A delivery walks the live list by index. While one runs on this bridge, nothing is erased from the
// list or added to it: a removed subscription is only marked, so that it is not called afterwards,
// and a new one waits beside the list (it is not called by the running delivery). The list is put
// straight when the bridge's last delivery ends.
//
// Each subscriber is linked to the registry that owns the bridge, so that dying it leaves the bridge
// (during a delivery too: it is then only marked, as above).
class Bridge final : public base::BaseClass, public interfaces::IBridge {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.framework.Bridge";

    Bridge(std::string_view publisher, std::string_view service,
           std::weak_ptr<interfaces::ISubscriptionRegistry> registry = {});

    void forwardMessage(TransportLayer* record = nullptr) override {
        if (record == nullptr) [[unlikely]] {
            forwardFresh();
            return;
        }
        deliver(*record);
    }
    // The delivery used while the broker's debug switch is on: the publisher must still be registered.
    void debugForwardMessage(TransportLayer* record = nullptr);
    void subscribe(interfaces::ISubscriber& subscriber, Callback callback, int priority = 0) override;
    void unSubscribe(const interfaces::ISubscriber& subscriber, const Callback& callback) override;
    void unSubscribeAll() override;
    // Removes every subscription that `subscriber` holds here.
    void removeSubscriber(const interfaces::ISubscriber& subscriber);
    std::string printSubscribers() const override;
    std::map<int, interfaces::SubscriberObject> returnSubscribers() const override;
    std::vector<interfaces::SubscriberObject> returnSubscribersAsList() const;
    int numberSubscribers() const override;
    bool hasSubscriber(const interfaces::ISubscriber& subscriber) const noexcept;
    std::string_view publisher() const override { return publisher_; }
    std::string_view service() const override { return service_; }
    void dispose() override;

private:
    friend class Broker;

    struct Slot {
        interfaces::SubscriberObject subscription;
        bool live = true;
    };
    // Counts the deliveries running on this bridge and in the module. When the bridge's last one ends
    // its list is put straight; when the module's outermost one ends, what was let go is released.
    struct Delivering {
        [[gnu::always_inline]] explicit Delivering(Bridge& bridge) noexcept : bridge(bridge) {
            ++bridge.deliveries_;
            server::DeliveryScope::enter();
        }
        [[gnu::always_inline]] ~Delivering() {
            const bool bridgeDone = --bridge.deliveries_ == UNTIDY;
            const bool moduleDone = server::DeliveryScope::leave();
            if (bridgeDone || moduleDone) [[unlikely]] {
                finish(bridge, bridgeDone, moduleDone);
            }
        }
        Delivering(const Delivering&) = delete;
        Delivering& operator=(const Delivering&) = delete;
        Bridge& bridge;
    };

    static void finish(Bridge& bridge, bool settle, bool release) noexcept;
    template <class Match>
    void removeWhere(Match match);
    void forwardFresh();
    [[gnu::always_inline]] void deliver(TransportLayer& record) {
        Delivering delivering(*this);
        // Nothing is caught: an error ends the delivery and passes to whoever published. The list
        // neither grows nor shrinks while a delivery runs.
        const Slot* const end = slots_.data() + slots_.size();
        for (const Slot* slot = slots_.data(); slot != end; ++slot) {
            if (slot->live) {
                slot->subscription.method(record);
            }
        }
    }
    void settle();
    void insertOrdered(Slot slot);

    std::string_view publisher_;
    std::string_view service_;
    std::weak_ptr<interfaces::ISubscriptionRegistry> registry_;
    std::vector<Slot> slots_;
    std::vector<Slot> waiting_;
    // The deliveries running on this bridge, with UNTIDY set while its list waits to be put straight:
    // one word, so that the end of a delivery tests both with one comparison.
    static constexpr unsigned UNTIDY = 1U << 31;
    bool delivering() const noexcept { return (deliveries_ & ~UNTIDY) != 0; }

    unsigned deliveries_ = 0;
};

}  // namespace brx::corvid::games::framework
