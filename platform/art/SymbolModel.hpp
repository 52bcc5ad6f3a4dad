#pragma once

#include <string>
#include <variant>

#include "platform/art/BitmapModel.hpp"
#include "platform/art/ClipModel.hpp"
#include "platform/art/SoundModel.hpp"
#include "platform/art/SpriteModel.hpp"
#include "platform/xml/Node.hpp"

namespace platform::art {

// One symbol of a package. Documents are the root of a document of their own, so that holding one
// keeps nothing else of the package alive.
struct SymbolModel {
    // In the order of the alternatives of `content`.
    enum class Kind { clip, sprite, bitmap, sound, document };

    std::string id;          // unique in the package; children refer to symbols by it
    std::string exportName;  // the class name the package exports the symbol by; empty if not exported
    std::variant<ClipModel, SpriteModel, BitmapModel, SoundModel, xml::Node> content{};

    Kind kind() const { return static_cast<Kind>(content.index()); }
    const ClipModel* clip() const { return std::get_if<ClipModel>(&content); }
    const SpriteModel* sprite() const { return std::get_if<SpriteModel>(&content); }
    const BitmapModel* bitmap() const { return std::get_if<BitmapModel>(&content); }
    const SoundModel* sound() const { return std::get_if<SoundModel>(&content); }
    const xml::Node* document() const { return std::get_if<xml::Node>(&content); }
};

}  // namespace platform::art
