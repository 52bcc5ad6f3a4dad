#pragma once

#include <memory>
#include <string_view>

#include "games/framework/server/Publisher.hpp"
#include "games/roulette/transportdata/ServiceRefreshData.hpp"
#include "games/roulette/transportdata/ServiceResultData.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::roulette::service {

// Reads every server answer that the start-up object publishes on "ON_DATA" into the record of its
// verb and publishes that record: "REFRESH" for a "Refresh" answer, "SPIN" for a "Spin" answer;
// answers of other verbs are ignored. The parser owns one record of each kind and fills the same one
// again at each answer, so subscribers receive the parser's record.
//
// An answer is outside input. One that does not hold together is refused whole with a
// std::runtime_error naming what is wrong, and the records keep what the last good answer left: an
// amount that is negative or beyond the unsigned 32-bit range, a winPos outside 0 to 36, a layout
// (winBetArea, lastBet) of fewer than 157 values, a negative stake in lastBet, a maxBetGroup without
// exactly nine multipliers. Values after a layout's 157th are ignored.
class ResponseServer : public framework::server::Publisher {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_RESPONSE";
    static constexpr std::string_view SERVICE_ON_DATA = "ON_DATA";
    static constexpr std::string_view SERVICE_REFRESH = "REFRESH";
    static constexpr std::string_view SERVICE_SPIN = "SPIN";

    using RefreshRecord = std::shared_ptr<transportdata::ServiceRefreshData>;
    using ResultRecord = std::shared_ptr<transportdata::ServiceResultData>;

    ResponseServer();
    void defineServices() override;

    const RefreshRecord& refreshData() const noexcept { return refresh_; }
    const ResultRecord& resultData() const noexcept { return result_; }

private:
    void onData(framework::server::TransportLayer& record);

    RefreshRecord refresh_ = std::make_shared<transportdata::ServiceRefreshData>();
    ResultRecord result_ = std::make_shared<transportdata::ServiceResultData>();
};

}  // namespace brx::corvid::games::roulette::service
