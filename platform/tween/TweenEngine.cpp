/*
 * Moves animations forward by the clock time that has passed since each was last stepped. The
 * factory methods build an animation and pass it to add(), which stamps it with the current time
 * and code domain; tick(), run as a clock frame listener, then steps it until it finishes or is
 * killed. entries_ holds what waits for the next tick and ticking_ what the current tick is
 * moving, so kills and queries go through both.
 */
#include "platform/tween/TweenEngine.hpp"

#include <algorithm>
#include <unordered_set>

namespace platform::tween {

namespace {

// The first engine's constructor finishes building this set before that engine itself is complete,
// so at exit the set outlives the static engine whose destructor erases from it.
std::unordered_set<TweenEngine*>& liveEngines() {
    static std::unordered_set<TweenEngine*> engines;
    return engines;
}

}  // namespace

TweenEngine::TweenEngine(time::Clock& clock) : clock_(clock) {
    liveEngines().insert(this);
    listen();
}

TweenEngine::~TweenEngine() {
    liveEngines().erase(this);
    try {
        clock_.removeFrameListener(token_);
    } catch (...) {
        // The clock may be going away too; there is nothing left to detach from.
    }
}

TweenEngine& TweenEngine::instance() {
    static TweenEngine engine(time::Clock::instance());
    return engine;
}

void TweenEngine::reset() {
    killAll();
    entries_.clear();
    // Without this, a reset on a clock that kept its listeners would leave two of them, ticking
    // the engine twice per frame.
    clock_.removeFrameListener(token_);
    listen();
}

// The engine's own listener belongs to no code domain, whichever code first reached the engine.
void TweenEngine::listen() {
    const lang::DomainScope application(0);
    token_ = clock_.addFrameListener([this] { tick(); });
}

std::shared_ptr<Tween> TweenEngine::to(const void* target, double duration, Tween::Properties properties,
                                       TweenOptions options) {
    auto tween = Tween::to(target, duration, std::move(properties), std::move(options));
    add(tween);
    return tween;
}

std::shared_ptr<Tween> TweenEngine::from(const void* target, double duration, Tween::Properties properties,
                                         TweenOptions options) {
    auto tween = Tween::from(target, duration, std::move(properties), std::move(options));
    add(tween);
    return tween;
}

std::shared_ptr<Tween> TweenEngine::fromTo(const void* target, double duration, Tween::Properties properties,
                                           TweenOptions options) {
    auto tween = Tween::fromTo(target, duration, std::move(properties), std::move(options));
    add(tween);
    return tween;
}

std::shared_ptr<Tween> TweenEngine::delayedCall(double seconds, Animation::Callback callback) {
    auto call = Tween::call(seconds, std::move(callback));
    add(call);
    return call;
}

std::shared_ptr<Timeline> TweenEngine::timeline(Animation::Timing timing) {
    auto timeline = Timeline::make(std::move(timing));
    add(timeline);
    return timeline;
}

void TweenEngine::add(std::shared_ptr<Animation> animation) {
    // An animation added at 250 ms gets since = 0.25, so a tick at 300 ms steps it by 0.05 s.
    entries_.push_back({std::move(animation), now(), lang::DomainScope::current()});
}

void TweenEngine::removeDomainAnimations(lang::DomainTag domain) {
    for (TweenEngine* engine : liveEngines()) {
        const auto ofDomain = [domain](const Entry& entry) { return entry.domain == domain; };
        for (auto* list : {&engine->entries_, &engine->ticking_}) {
            for (const Entry& entry : *list) {
                if (ofDomain(entry)) {
                    entry.animation->kill();
                }
            }
        }
        // The ticking list is walked by index during a tick; the killed entries there go with it.
        std::erase_if(engine->entries_, ofDomain);
    }
}

// Entries are flagged, not erased, so idle() stays false until the next tick drops them.
void TweenEngine::killAll() noexcept {
    for (const auto& entry : ticking_)
        entry.animation->kill();
    for (const auto& entry : entries_)
        entry.animation->kill();
}

void TweenEngine::killTweensOf(const void* target) {
    for (const auto& entry : ticking_)
        entry.animation->killTarget(target);
    for (const auto& entry : entries_)
        entry.animation->killTarget(target);
}

bool TweenEngine::isTweening(const void* target) const {
    const auto about = [target](const Entry& entry) { return entry.animation->animates(target); };
    return std::ranges::any_of(ticking_, about) || std::ranges::any_of(entries_, about);
}

void TweenEngine::tick() {
    const double time = now();
    // Emptying entries_ first lets callbacks add animations there without reallocating the list
    // being walked.
    ticking_ = std::move(entries_);
    entries_.clear();
    // By index: callbacks only flag animations, they never reshape this list.
    for (std::size_t i = 0; i < ticking_.size(); ++i) {
        Entry& entry = ticking_[i];
        const lang::DomainScope scope(entry.domain);
        entry.animation->step(time - entry.since);
        // Updated even when step() ignored the time because of a pause, so resuming doesn't jump
        // over the paused stretch.
        entry.since = time;
    }
    std::erase_if(ticking_, [](const Entry& entry) { return !entry.animation->alive(); });
    // Newcomers go behind the survivors, keeping the order of adding: if B ends in A, B, C and its
    // callback adds D, the result is A, C, D.
    ticking_.insert(ticking_.end(), std::make_move_iterator(entries_.begin()),
                    std::make_move_iterator(entries_.end()));
    entries_ = std::move(ticking_);
    ticking_.clear();
}

}  // namespace platform::tween
