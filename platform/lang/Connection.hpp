#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform::lang {

// One listener, delayed call or animation that something added and that ends when its connection
// does: on end(), on being assigned over, or when the connection is destroyed. Ending twice, or after
// the source (dispatcher, clock, animation) is gone, does nothing; ending never throws.
//
// Sources make them: EventDispatcher::connect (display and host events), Clock::connectFrame and
// Clock::connectLater (clock callbacks), tween::connectionOf (tweens, delayed calls, timelines).
class Connection {
public:
    using End = std::function<void()>;
    // True once there is nothing left to end (the call ran, the animation finished).
    using Finished = std::function<bool()>;

    Connection() = default;
    explicit Connection(End end, Finished finished = {})
        : end_(std::move(end)), finished_(std::move(finished)) {}
    Connection(Connection&& other) noexcept
        : end_(std::exchange(other.end_, {})), finished_(std::exchange(other.finished_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            end();
            end_ = std::exchange(other.end_, {});
            finished_ = std::exchange(other.finished_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { end(); }

    void end() noexcept {
        finished_ = {};
        if (End end = std::exchange(end_, {})) {
            end();
        }
    }

    // Whether ending it would still take something away.
    bool live() const { return end_ && !(finished_ && finished_()); }

private:
    End end_;
    Finished finished_;
};

// What one owner added to dispatchers, clocks and the tween engine, ended together when the owner
// goes. An owner holds the list as a member declared after whatever its callbacks use, so that the
// list ends them before those members are destroyed:
//
//     class Panel {
//         std::shared_ptr<Sprite> button_;
//         ConnectionList connections_;   // last: ends the listeners before button_ goes
//     public:
//         void build() {
//             connections_.add(button_->connect(MouseEvent::CLICK, this, &Panel::onClick));
//             connections_.add(stage.connect(KeyboardEvent::KEY_DOWN, [this](Event& e) { onKey(e); }));
//             connections_.add(Clock::instance().connectLater(0, [this] { enable(); }));
//             connections_.add(tween::connectionOf(TweenEngine::instance().delayedCall(0.05, [this] { done();
//             })));
//         }
//         void dispose() { connections_.clear(); }   // or let the destructor do it
//     };
//
// Listeners that end at different moments (while a button is disabled, while a drag runs) go into a
// list of their own, cleared at that moment. Whatever a list holds ends in the reverse order it was
// added. Entries that have finished by themselves (a delayed call that ran, a tween that completed)
// are dropped as new ones come, so a list that keeps adding calls does not grow without bound.
// Broker subscriptions are not kept here: they end with their subscriber.
//
// One thread, as everything on the clock: a list is not to be used from two.
class ConnectionList {
public:
    ConnectionList() = default;
    ConnectionList(const ConnectionList&) = delete;
    ConnectionList& operator=(const ConnectionList&) = delete;
    ~ConnectionList() { clear(); }

    void add(Connection connection) {
        if (connections_.size() >= pruneAt_) {
            prune();
        }
        connections_.push_back(std::move(connection));
    }

    // Ends everything held, newest first. A connection added while this runs is kept.
    void clear() noexcept {
        std::vector<Connection> ending;
        ending.swap(connections_);
        while (!ending.empty()) {
            ending.back().end();
            ending.pop_back();
        }
        pruneAt_ = firstPrune;
    }

    bool empty() const noexcept { return connections_.empty(); }
    std::size_t size() const noexcept { return connections_.size(); }

private:
    static constexpr std::size_t firstPrune = 16;

    void prune() {
        std::erase_if(connections_, [](const Connection& c) { return !c.live(); });
        // Amortised: the next prune waits until the list has doubled again.
        pruneAt_ = std::max(firstPrune, connections_.size() * 2);
    }

    std::vector<Connection> connections_;
    std::size_t pruneAt_ = firstPrune;
};

}  // namespace platform::lang
