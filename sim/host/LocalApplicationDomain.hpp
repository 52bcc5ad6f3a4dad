/*
 * Puts one art library behind the host's application domain interface. load adds packages to it,
 * and lookups, type checks and instance creation ask that same library. Creation is the one call
 * here that is logged.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/art/ArtLibrary.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/LoadedPackage.hpp"
#include "platform/art/PackageModel.hpp"
#include "platform/host/IApplicationDomain.hpp"
#include "sim/host/HostLog.hpp"

namespace sim::host {

// The classes of every package the host has fetched for the module so far.
class LocalApplicationDomain : public platform::host::IApplicationDomain {
public:
    // By default the shared class registry is used; passing another keeps this domain's library
    // apart from it. The log is held by reference and must outlive the domain.
    explicit LocalApplicationDomain(
        HostLog& log, platform::art::ClassRegistry& classes = platform::art::ClassRegistry::instance())
        : log_(log), library_(classes) {}

    bool hasDefinition(std::string_view className) const override {
        return library_.hasDefinition(className);
    }
    std::shared_ptr<platform::display::DisplayObject> createInstance(std::string_view className) override;
    bool isInstanceOf(const platform::display::DisplayObject& node,
                      std::string_view className) const override {
        return library_.isInstanceOf(node, className);
    }

    // Adds a fetched package (see ArtLibrary::load for its errors).
    platform::art::LoadedPackage load(platform::art::PackageModel model) {
        return library_.load(std::move(model));
    }

    // Refers to the domain's own library, so the reference must not be kept beyond the domain's
    // life.
    const platform::art::ArtLibrary& library() const noexcept { return library_; }

private:
    HostLog& log_;
    platform::art::ArtLibrary library_;
};

}  // namespace sim::host
