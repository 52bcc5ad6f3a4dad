/*
 * Copies the game-set attributes into strings and one number, so the record needs no XML node
 * after construction.
 */
#include "games/framework/ModuleInfo.hpp"

#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::framework {

namespace {

// A missing element reads like a missing attribute, so callers need no check.
std::string text(const platform::xml::Node& element, std::string_view attribute) {
    return element ? std::string(element.attributeOr(attribute, "")) : std::string();
}

}  // namespace

ModuleInfo::ModuleInfo(const platform::xml::Node& gameSet)
    : platform_(text(gameSet, "platform")),
      type_(text(gameSet, "type")),
      url_(text(gameSet, "url")),
      swf_(text(gameSet, "swf")),
      comp_(platform::lang::textToInt32(text(gameSet, "comp"))),
      langTypes_(text(gameSet, "langTypes")) {
    // Without a game set the art node stays empty too, and the fields read from it, config and
    // ruleset included, become empty text.
    const platform::xml::Node art = gameSet ? gameSet.child("art") : platform::xml::Node();
    id_ = text(art, "id");
    mid_ = text(art, "mid");
    cid_ = text(art, "cid");
    artUrl_ = text(art, "url");
    artSwf_ = text(art, "swf");
    name_ = text(art, "name");
    frame_ = text(art, "frame");
    config_ = text(art, "config");
    ruleSet_ = text(art, "ruleset");
}

}  // namespace brx::corvid::games::framework
