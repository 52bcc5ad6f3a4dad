#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.hpp"
#include "platform/system/CodeDomain.hpp"

namespace platform::system {

// Loads a code package (a shared library) from bytes into a code domain, and unloads it.
//
// The bytes are written to a sealed memory file, which is read back and compared before it is
// loaded, so the bytes loaded are the bytes given (and checked by the caller). Each load is a file
// of its own, so a package loaded again starts with fresh statics. The package names the platform
// it uses but carries no copy of it: its symbols are the application's.
//
// The load completes on a later turn of the clock: "complete" is dispatched on the loader, or, when
// the bytes are not a package or lack the entry function, a platform::lang::Error is raised from
// that turn (and reaches whoever handles uncaught errors).
//
// The package's entry function, ENTRY_SYMBOL, is asked for its main object by an interface name
// and version; content() gives what it answered.
class CodeLoader : public events::EventDispatcher {
public:
    static constexpr std::string_view ENTRY_SYMBOL = "pp_code_package_entry";
    static constexpr int LOAD_ERROR_ID = 2124;
    using Entry = bool (*)(const char* interfaceName, std::uint32_t version, std::shared_ptr<void>* object);

    CodeLoader();
    ~CodeLoader() override;

    void loadBytes(std::string bytes, std::shared_ptr<CodeDomain> domain);
    bool loaded() const noexcept { return handle_ != nullptr; }
    const std::shared_ptr<CodeDomain>& domain() const noexcept { return domain_; }

    // The package's main object as the named interface, or null when it is not one.
    std::shared_ptr<void> content(std::string_view interfaceName, std::uint32_t version) const;

    // Removes everything the package made in its domain, then unloads it. A load not yet complete
    // is abandoned.
    void unloadAndStop();

    // Whether a memory file of this loader is still mapped into the process; for tests.
    bool mapped() const;

private:
    void complete(std::string bytes);

    std::shared_ptr<CodeDomain> domain_;
    std::shared_ptr<bool> pending_;
    void* handle_ = nullptr;
    int file_ = -1;
    std::string fileName_;
};

}  // namespace platform::system
