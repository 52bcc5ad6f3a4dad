#pragma once

namespace brx::corvid::games::roulette::rendering {

// A bitmap surface that draws itself: cleared to its background, rendered, released.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    virtual bool compacted() const = 0;
    // Back to the background (or the fill colour where there is none).
    virtual void clear() = 0;
    virtual void dispose() = 0;
    virtual void compact() = 0;
    virtual void restore() = 0;
    virtual void render() = 0;
};

}  // namespace brx::corvid::games::roulette::rendering
