#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "games/base/BaseClass.hpp"
#include "platform/time/Timer.hpp"

namespace brx::corvid::games::utils {

// Writes one key of the host's storage a while after the last change, so that a burst of changes
// costs one write, made with the last value.
class SaveDelay : public base::BaseClass {
public:
    static constexpr std::string_view CLASS_DESCRIPTION = "brx.corvid.games.utils.SaveDelay";

    SaveDelay(std::string bucket, std::int32_t delayMs, std::string key);

    // Keeps the value and starts the wait afresh; when it ends, the value is written.
    void save(std::string_view value);
    bool pending() const noexcept { return timer_ && timer_->running(); }
    // A write still pending is made now rather than lost; then the timer goes.
    void dispose() override;

    const std::string& bucket() const noexcept { return bucket_; }
    std::int32_t delay() const noexcept { return delay_; }
    const std::string& key() const noexcept { return key_; }

private:
    void write();

    std::string bucket_;
    std::int32_t delay_;
    std::string key_;
    std::string value_;
    std::unique_ptr<platform::time::Timer> timer_;
};

}  // namespace brx::corvid::games::utils
