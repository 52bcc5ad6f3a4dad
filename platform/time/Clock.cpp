#include "platform/time/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "platform/time/Timer.hpp"

namespace platform::time {

namespace {

// Raises a flag for the life of a scope, lowering it again if a callback throws.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

// Every clock alive, for a domain's sweep.
std::unordered_set<Clock*>& liveClocks() {
    static std::unordered_set<Clock*> clocks;
    return clocks;
}

std::string describe(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void requireSpan(const char* operation, const char* what, double ms) {
    if (!std::isfinite(ms) || ms < 0.0) {
        throw std::invalid_argument(std::string("Clock::") + operation + ": " + what +
                                    " must be a finite number of ms >= 0, got " + describe(ms));
    }
}

void requireCallback(const char* operation, const Clock::Callback& callback) {
    if (!callback) {
        throw std::invalid_argument(std::string("Clock::") + operation + ": empty callback");
    }
}

}  // namespace

Clock::Clock() {
    liveClocks().insert(this);
}

Clock::~Clock() {
    liveClocks().erase(this);
    for (Timer* timer : timers_) {
        timer->clockGone();
    }
}

Clock& Clock::instance() {
    // Never destroyed: holders that stay set for the process's life (the host interface keeps the
    // host's stage) let go of their stages and timers at exit, after a static clock would be gone.
    static Clock* const clock = new Clock;
    return *clock;
}

void Clock::reset() {
    requireIdle("reset");
    for (Timer* timer : timers_) {
        timer->reset();
    }
    state_ = State{};
}

std::int64_t Clock::now() const noexcept {
    return static_cast<std::int64_t>(std::floor(state_.time));
}

void Clock::advance(double ms) {
    requireIdle("advance");
    requireSpan("advance", "the step", ms);
    const ScopedFlag advancing(advancing_);
    state_.calls.merge(state_.deferred);
    const double target = state_.time + ms;
    while (runNext(target)) {
    }
    state_.time = target;
}

void Clock::setFrameRate(double fps) {
    if (!std::isfinite(fps) || fps <= 0.0) {
        throw std::invalid_argument("Clock::setFrameRate: the frame rate must be a finite number > 0, got " +
                                    describe(fps));
    }
    if (fps == state_.frameRate) {
        return;
    }
    state_.frameRate = fps;
    state_.rateOrigin = state_.time;
    state_.framesSinceRate = 0;
}

std::size_t Clock::frameListenerCount() const noexcept {
    return static_cast<std::size_t>(
        std::ranges::count_if(state_.listeners, [](const auto& l) { return !l->removed; }));
}

bool Clock::hasCallsDueBy(double time) const noexcept {
    const auto dueBy = [time](const std::map<CallId, Callback>& calls) {
        return !calls.empty() && calls.begin()->first.due_ <= time;
    };
    return dueBy(state_.calls) || dueBy(state_.deferred);
}

Clock::ListenerToken Clock::addFrameListener(Callback listener) {
    requireCallback("addFrameListener", listener);
    state_.listeners.push_back(
        std::make_unique<FrameListener>(FrameListener{++lastToken_, lang::bindToCurrentDomain(std::move(listener))}));
    return lastToken_;
}

bool Clock::removeFrameListener(ListenerToken token) {
    auto& listeners = state_.listeners;
    const auto found = std::find_if(listeners.begin(), listeners.end(),
                                    [token](const auto& l) { return l->token == token && !l->removed; });
    if (found == listeners.end()) {
        return false;
    }
    (*found)->removed = true;
    // A tick in progress walks the list by index; it is compacted when the next tick starts.
    if (!dispatchingFrame_) {
        listeners.erase(found);
    }
    return true;
}

Clock::CallId Clock::callLater(double delayMs, Callback callback) {
    requireSpan("callLater", "the delay", delayMs);
    requireCallback("callLater", callback);
    const CallId id(state_.time + delayMs, ++lastSequence_);
    // Due now while advancing: holding it back until the next advance keeps zero-delay chains finite.
    auto& queue = advancing_ && id.due_ <= state_.time ? state_.deferred : state_.calls;
    queue.emplace(id, lang::bindToCurrentDomain(std::move(callback)));
    return id;
}

bool Clock::cancel(CallId id) {
    return state_.calls.erase(id) + state_.deferred.erase(id) != 0;
}

bool Clock::pending(CallId id) const {
    return state_.calls.contains(id) || state_.deferred.contains(id);
}

std::weak_ptr<Clock*> Clock::lifeline() {
    if (!lifeline_) {
        lifeline_ = std::make_shared<Clock*>(this);
    }
    return lifeline_;
}

lang::Connection Clock::connectFrame(Callback listener) {
    return lang::Connection([life = lifeline(), token = addFrameListener(std::move(listener))] {
        if (const auto alive = life.lock()) {
            (*alive)->removeFrameListener(token);
        }
    });
}

lang::Connection Clock::connectLater(double delayMs, Callback callback) {
    const CallId id = callLater(delayMs, std::move(callback));
    auto life = lifeline();
    return lang::Connection(
        [life, id] {
            if (const auto alive = life.lock()) {
                (*alive)->cancel(id);
            }
        },
        [life, id] {
            const auto alive = life.lock();
            return !alive || !(*alive)->pending(id);
        });
}

void Clock::requireIdle(const char* operation) const {
    if (advancing_) {
        throw std::logic_error(std::string("Clock::") + operation +
                               ": not allowed from inside a callback the clock is running");
    }
}

double Clock::nextFrameTime() const noexcept {
    // Multiplying before dividing keeps whole-ms ticks exact (3000/30 is 100, 3 * (1000/30) is not).
    return state_.rateOrigin + static_cast<double>(state_.framesSinceRate + 1) * 1000.0 / state_.frameRate;
}

bool Clock::runNext(double target) {
    const double frameTime = nextFrameTime();
    const auto& calls = state_.calls;
    if (!calls.empty() && calls.begin()->first.due_ <= std::min(frameTime, target)) {
        runFirstCall();
        return true;
    }
    if (frameTime <= target) {
        runFrame(frameTime);
        return true;
    }
    return false;
}

void Clock::runFirstCall() {
    // Taken out of the queue first, so that the callback may cancel or destroy whatever it likes.
    auto node = state_.calls.extract(state_.calls.begin());
    // Calls held back from the previous advance are due before the current time.
    state_.time = std::max(state_.time, node.key().due_);
    node.mapped()();
}

void Clock::runFrame(double moment) {
    state_.time = moment;
    ++state_.framesSinceRate;
    ++state_.frameCount;
    dropRemovedListeners();
    const ScopedFlag dispatching(dispatchingFrame_);
    const std::size_t count = state_.listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Listeners are only marked during a tick, never erased, so this one outlives its call.
        const FrameListener& listener = *state_.listeners[i];
        if (!listener.removed) {
            listener.callback();
        }
    }
}

void Clock::removeDomainCallbacks(lang::DomainTag domain) {
    for (Clock* clock : liveClocks()) {
        const auto ofDomain = [domain](const auto& entry) { return lang::domainOf(entry.second) == domain; };
        std::erase_if(clock->state_.calls, ofDomain);
        std::erase_if(clock->state_.deferred, ofDomain);
        for (const auto& listener : clock->state_.listeners) {
            if (lang::domainOf(listener->callback) == domain) {
                listener->removed = true;
            }
        }
        if (!clock->dispatchingFrame_) {
            clock->dropRemovedListeners();
        }
    }
}

void Clock::dropRemovedListeners() {
    std::erase_if(state_.listeners, [](const auto& listener) { return listener->removed; });
}

}  // namespace platform::time
