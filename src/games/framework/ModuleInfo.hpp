#pragma once

#include <cstdint>
#include <string>

#include "platform/xml/Node.hpp"

namespace brx::corvid::games::framework {

// The game-set record: what the host says of the started game, read once from its `gameset` element
// and the element's `art` child. An absent attribute reads as empty text (0 for `comp`).
class ModuleInfo {
public:
    explicit ModuleInfo(const platform::xml::Node& gameSet);

    const std::string& platform() const noexcept { return platform_; }
    const std::string& type() const noexcept { return type_; }
    // Prefix of every file the module asks for.
    const std::string& url() const noexcept { return url_; }
    const std::string& swf() const noexcept { return swf_; }
    std::int32_t comp() const noexcept { return comp_; }
    const std::string& langTypes() const noexcept { return langTypes_; }
    const std::string& id() const noexcept { return id_; }
    const std::string& mid() const noexcept { return mid_; }
    const std::string& cid() const noexcept { return cid_; }
    const std::string& artUrl() const noexcept { return artUrl_; }
    const std::string& artSwf() const noexcept { return artSwf_; }
    const std::string& name() const noexcept { return name_; }
    const std::string& frame() const noexcept { return frame_; }
    // File name of the game configuration, after `url`.
    const std::string& config() const noexcept { return config_; }
    // Name prefix of the game's own ruleset file.
    const std::string& ruleSet() const noexcept { return ruleSet_; }
    bool hasRuleSet() const noexcept { return !ruleSet_.empty(); }

private:
    std::string platform_;
    std::string type_;
    std::string url_;
    std::string swf_;
    std::int32_t comp_;
    std::string langTypes_;
    std::string id_;
    std::string mid_;
    std::string cid_;
    std::string artUrl_;
    std::string artSwf_;
    std::string name_;
    std::string frame_;
    std::string config_;
    std::string ruleSet_;
};

}  // namespace brx::corvid::games::framework
