#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Animation.hpp"

namespace platform::tween {

// Plays tweens, delayed calls and other timelines at fixed places on its own time. Children are
// driven by the timeline only: do not also hand them to the engine or to a second timeline.
//
// Each child starts at its place, so time left over when one ends runs into the next: two appended
// 0.1 s tweens stepped by 0.15 s leave the second half-way. A child may be killed at any time; the
// duration still counts it. Timelines do not yoyo (a yoyo Timing is refused).
class Timeline : public Animation {
public:
    explicit Timeline(Timing timing = {});

    static std::shared_ptr<Timeline> make(Timing timing = {});

    // After everything so far, plus `offset` seconds (may be negative to overlap).
    Timeline& append(std::shared_ptr<Animation> child, double offset = 0);
    // At `seconds` into the timeline, together with whatever else is there.
    Timeline& insert(std::shared_ptr<Animation> child, double seconds);
    // At a label; std::out_of_range for an unknown one.
    Timeline& insert(std::shared_ptr<Animation> child, const std::string& label);
    Timeline& addLabel(const std::string& label, double seconds);
    double labelTime(const std::string& label) const;

    double duration() const override;

    bool killTarget(const void* target) override;
    bool animates(const void* target) const override;

protected:
    void begin() override {}
    void render(double seconds, bool backwards) override;
    void rewind() override;

private:
    struct Child {
        std::shared_ptr<Animation> animation;
        double start;
    };

    std::vector<Child> children_;
    std::map<std::string, double> labels_;
};

}  // namespace platform::tween
