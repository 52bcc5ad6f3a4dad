#pragma once

#include <string>

namespace brx::corvid::games::logicblocks::data::types {

// The verb of one server answer, compared exactly.
class IDPacket {
public:
    explicit IDPacket(std::string verb) : verb_(std::move(verb)) {}

    const std::string& verb() const noexcept { return verb_; }

private:
    std::string verb_;
};

}  // namespace brx::corvid::games::logicblocks::data::types
