#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/lang/Any.hpp"

namespace platform::native {

// One context of a native extension: the program calls the extension's functions by name through
// it and hears the extension's StatusEvent ("status") on it.
//
// Status events never arrive inside the call that causes them: the native side queues them and
// each is dispatched on a later turn of the loop (the process clock's next advance), one at a time,
// in the order they were sent. A disposed context dispatches nothing more, and a queued event holds
// the context only weakly, so an event queued for a context released meanwhile is dropped.
//
// Create one through createExtensionContext(); which extensions have a native side is the
// installed ExtensionRuntime's affair (the platform's own has none).
class ExtensionContext : public events::EventDispatcher,
                         public std::enable_shared_from_this<ExtensionContext> {
public:
    ~ExtensionContext() override = default;

    // The context of extension `id` of type `contextType`, or null when the runtime has no native
    // side for it.
    static std::shared_ptr<ExtensionContext> createExtensionContext(std::string_view id,
                                                                    std::string_view contextType);

    const std::string& extensionId() const noexcept { return extensionId_; }
    const std::string& contextType() const noexcept { return contextType_; }

    // Calls the native function `name`; what it returns (none when it returns nothing). An error of
    // the native side reaches the caller unchanged. Throws std::logic_error after dispose().
    lang::Any call(std::string_view name, std::vector<lang::Any> arguments = {});

    template <class... Arguments>
    requires(sizeof...(Arguments) > 0) lang::Any call(std::string_view name, Arguments&&... arguments) {
        std::vector<lang::Any> values;
        values.reserve(sizeof...(Arguments));
        (values.emplace_back(std::forward<Arguments>(arguments)), ...);
        return call(name, std::move(values));
    }

    // Releases the native side. Queued status events are dropped; calling again does nothing.
    void dispose() noexcept;
    bool isDisposed() const noexcept { return disposed_; }

protected:
    ExtensionContext(std::string extensionId, std::string contextType);

    virtual lang::Any callNative(std::string_view name, const std::vector<lang::Any>& arguments) = 0;
    virtual void releaseNative() noexcept {}

    // What the native side calls to report: the event is dispatched on a later turn of the loop.
    void sendStatusLater(std::string code, std::string level);

private:
    std::string extensionId_;
    std::string contextType_;
    bool disposed_ = false;
};

// What gives extensions their native sides. The platform's own gives none (this machine has no
// native extensions); tests install a scripted one.
class ExtensionRuntime {
public:
    virtual ~ExtensionRuntime() = default;

    // A new context of the extension, or null when there is no native side for (id, contextType).
    virtual std::shared_ptr<ExtensionContext> create(std::string_view id, std::string_view contextType) = 0;

    static ExtensionRuntime& current();
    // Null puts the platform's own back.
    static void install(std::shared_ptr<ExtensionRuntime> runtime);
};

}  // namespace platform::native
