/*
 * Builds a ProductInformation record from the texts given at construction and stores it when frame
 * 1 runs. symbolReady only installs the frame script, so by itself it makes no record yet.
 */
#include "artpackages/VersionedTimeline.hpp"

#include <utility>

#include "platform/xml/ElementBuilder.hpp"

namespace brx::corvid::artpackages {

VersionedTimeline::VersionedTimeline(std::string version, std::string game)
    : version_(std::move(version)), game_(std::move(game)) {}

void VersionedTimeline::symbolReady() {
    addFrameScript(1, [this] { recordVersion(); });
}

void VersionedTimeline::recordVersion() {
    platform::xml::ElementBuilder record("ProductInformation");
    record.appendChild("version").setText(version_);
    record.appendChild("copyright").setText(kCopyright);
    record.appendChild("product").setText(kProduct);
    // An empty game stays an empty element rather than a missing one.
    auto game = record.appendChild("game");
    if (!game_.empty()) {
        game.setText(game_);
    }
    // Stored last, so the old record stays in place until the new one is fully built.
    versionInformation_ = record.node();
}

}  // namespace brx::corvid::artpackages
