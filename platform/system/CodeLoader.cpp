#include "platform/system/CodeLoader.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/lang/Error.hpp"
#include "platform/time/Clock.hpp"

namespace platform::system {

namespace {

[[noreturn]] void failLoad(const std::string& reason) {
    throw lang::Error("the code package cannot be loaded: " + reason, CodeLoader::LOAD_ERROR_ID, "Error");
}

void writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failLoad(std::string("cannot write its memory file: ") + std::strerror(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Whether the sealed file holds exactly `bytes`.
bool holdsExactly(int file, std::string_view bytes) {
    std::string read(bytes.size() + 1, '\0');
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = ::pread(file, read.data() + total, read.size() - total, static_cast<off_t>(total));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
        if (total == read.size()) {
            break;
        }
    }
    return total == bytes.size() && std::string_view(read.data(), total) == bytes;
}

}  // namespace

CodeLoader::CodeLoader() = default;

CodeLoader::~CodeLoader() {
    unloadAndStop();
}

void CodeLoader::loadBytes(std::string bytes, std::shared_ptr<CodeDomain> domain) {
    unloadAndStop();
    domain_ = std::move(domain);
    pending_ = std::make_shared<bool>(true);
    const lang::DomainScope application(0);
    time::Clock::instance().callLater(0, [this, pending = std::weak_ptr<bool>(pending_), bytes = std::move(bytes)] {
        if (pending.lock()) {
            complete(bytes);
        }
    });
}

void CodeLoader::complete(std::string bytes) {
    pending_.reset();
    static unsigned made = 0;
    fileName_ = "pp-code-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
    file_ = ::memfd_create(fileName_.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file_ < 0) {
        failLoad(std::string("no memory file: ") + std::strerror(errno));
    }
    writeAll(file_, bytes);
    if (::fcntl(file_, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        failLoad(std::string("its memory file cannot be sealed: ") + std::strerror(errno));
    }
    if (!holdsExactly(file_, bytes)) {
        failLoad("its memory file changed before it was sealed");
    }
    const std::string path = "/proc/self/fd/" + std::to_string(file_);
    {
        // Its static constructors are the package's code.
        const lang::DomainScope package(domain_ ? domain_->tag() : 0);
        handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (handle_ == nullptr) {
        const char* reason = ::dlerror();
        ::close(file_);
        file_ = -1;
        failLoad(reason == nullptr ? "not a code package" : reason);
    }
    if (::dlsym(handle_, std::string(ENTRY_SYMBOL).c_str()) == nullptr) {
        unloadAndStop();
        failLoad("it has no entry function " + std::string(ENTRY_SYMBOL));
    }
    events::Event done(events::Event::COMPLETE);
    dispatchEvent(done);
}

std::shared_ptr<void> CodeLoader::content(std::string_view interfaceName, std::uint32_t version) const {
    if (handle_ == nullptr) {
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle_, std::string(ENTRY_SYMBOL).c_str()));
    if (entry == nullptr) {
        return nullptr;
    }
    std::shared_ptr<void> object;
    const lang::DomainScope package(domain_ ? domain_->tag() : 0);
    if (!entry(std::string(interfaceName).c_str(), version, &object)) {
        return nullptr;
    }
    return object;
}

void CodeLoader::unloadAndStop() {
    pending_.reset();
    if (domain_) {
        domain_->sweep();
    }
    if (handle_ != nullptr) {
        // The package's static destructors run here, in its domain.
        const lang::DomainScope package(domain_ ? domain_->tag() : 0);
        ::dlclose(handle_);
        handle_ = nullptr;
    }
    if (file_ >= 0) {
        ::close(file_);
        file_ = -1;
    }
}

bool CodeLoader::mapped() const {
    if (fileName_.empty()) {
        return false;
    }
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/memfd:" + fileName_ + " ") != std::string::npos ||
            line.ends_with("/memfd:" + fileName_)) {
            return true;
        }
    }
    return false;
}

}  // namespace platform::system
