#pragma once

#include <optional>
#include <string>

#include "games/interfaces/IVersionInformation.hpp"
#include "platform/art/SymbolClass.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::artpackages {

// The main timeline of an art package that carries its version record: each time frame 1 runs, a new
// ProductInformation record (version, copyright, product, game) replaces the one held.
class VersionedTimeline : public platform::display::MovieClip,
                          public platform::art::SymbolClass,
                          public games::interfaces::IVersionInformation {
public:
    static constexpr const char* kProduct = "Pocket Parlour";
    static constexpr const char* kCopyright = "Copyright (c) Pocket Parlour. All rights reserved.";

    VersionedTimeline(std::string version, std::string game);

    void symbolReady() override;

    const std::optional<platform::xml::Node>& versionInformation() const override {
        return versionInformation_;
    }
    void setVersionInformation(std::optional<platform::xml::Node> record) override {
        versionInformation_ = std::move(record);
    }

protected:
    // What frame 1 of every such package does first.
    void recordVersion();

private:
    std::string version_;
    std::string game_;
    std::optional<platform::xml::Node> versionInformation_;
};

}  // namespace brx::corvid::artpackages
