#pragma once

namespace brx::corvid::games::interfaces {

// Readiness of a component that is set up in stages; each component gives the flags its own meaning.
class IActor {
public:
    virtual ~IActor() = default;
    virtual bool canShow() const = 0;
    virtual bool canDo() const = 0;
    virtual bool isReady() const = 0;
    virtual bool canConfig() const = 0;
};

}  // namespace brx::corvid::games::interfaces
