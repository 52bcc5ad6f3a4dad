/*
 * Carries calls from the program to a native extension and its status reports back, through a
 * replaceable runtime that makes the contexts. Calls go straight to the native side, while reports
 * wait on the process clock and are checked against disposal only when their turn comes.
 */
#include "platform/native/ExtensionContext.hpp"

#include <stdexcept>

#include "platform/native/StatusEvent.hpp"
#include "platform/time/Clock.hpp"

namespace platform::native {

namespace {

class NoNativeSides final : public ExtensionRuntime {
public:
    std::shared_ptr<ExtensionContext> create(std::string_view, std::string_view) override { return nullptr; }
};

std::shared_ptr<ExtensionRuntime>& installedRuntime() {
    // Never holds null, since install() swaps null for the default; current() relies on this when
    // it dereferences.
    static std::shared_ptr<ExtensionRuntime> runtime = std::make_shared<NoNativeSides>();
    return runtime;
}

}  // namespace

ExtensionRuntime& ExtensionRuntime::current() {
    return *installedRuntime();
}

void ExtensionRuntime::install(std::shared_ptr<ExtensionRuntime> runtime) {
    installedRuntime() = runtime ? std::move(runtime) : std::make_shared<NoNativeSides>();
}

ExtensionContext::ExtensionContext(std::string extensionId, std::string contextType)
    : extensionId_(std::move(extensionId)), contextType_(std::move(contextType)) {}

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(std::string_view id,
                                                                           std::string_view contextType) {
    return ExtensionRuntime::current().create(id, contextType);
}

lang::Any ExtensionContext::call(std::string_view name, std::vector<lang::Any> arguments) {
    if (disposed_) {
        throw std::logic_error("native function \"" + std::string(name) + "\" of the extension \"" +
                               extensionId_ + "\" called after its context was disposed");
    }
    return callNative(name, arguments);
}

void ExtensionContext::dispose() noexcept {
    if (!disposed_) {
        // Set before the release, so a dispose() made from within releaseNative() returns at once.
        disposed_ = true;
        releaseNative();
    }
}

void ExtensionContext::sendStatusLater(std::string code, std::string level) {
    // The context must already be owned by a shared_ptr: during construction weak_from_this() is
    // empty, and the event would be dropped.
    time::Clock::instance().callLater(
        0.0, [weak = weak_from_this(), code = std::move(code), level = std::move(level)] {
            // Held for the dispatch, so that a listener may release the context meanwhile.
            const auto self = weak.lock();
            if (!self || self->disposed_) {
                return;
            }
            StatusEvent event(code, level);
            self->dispatchEvent(event);
        });
}

}  // namespace platform::native
