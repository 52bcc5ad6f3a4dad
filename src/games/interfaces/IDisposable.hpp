#pragma once

namespace brx::corvid::games::interfaces {

// Release what the object holds. Destructors never publish; dispose() is the release.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace brx::corvid::games::interfaces
