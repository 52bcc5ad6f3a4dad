#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/base/BaseClass.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/server/TransportLayer.hpp"
#include "games/interfaces/ISubscriber.hpp"
#include "platform/lang/Any.hpp"

namespace test_support {

// Records the publications of the pairs it follows: an entry each ("PUBLISHER/SERVICE" unless
// `describe` says otherwise), and the payload. Several recorders may write into one shared log, to
// show the order in which they were called; a named one then writes its name.
class PublicationRecorder : public brx::corvid::games::interfaces::ISubscriber,
                            public brx::corvid::games::base::BaseClass {
public:
    using TransportLayer = brx::corvid::games::framework::server::TransportLayer;
    using Diplomat = brx::corvid::games::framework::Diplomat;

    PublicationRecorder() { setClassDescription("brx.corvid.test.PublicationRecorder"); }
    explicit PublicationRecorder(std::vector<std::string>& log) : PublicationRecorder() { log_ = &log; }
    explicit PublicationRecorder(std::function<std::string(const TransportLayer&)> describing)
        : PublicationRecorder() {
        describe = std::move(describing);
    }
    PublicationRecorder(std::string name, std::vector<std::string>& log) : log_(&log) {
        setClassDescription("brx.corvid.test." + name);
        describe = [name](const TransportLayer&) { return name; };
    }
    PublicationRecorder(const PublicationRecorder&) = delete;
    PublicationRecorder& operator=(const PublicationRecorder&) = delete;

    // Subscribes onMessage, so that a test can undo the same pair.
    void follow(std::string_view publisher, std::string_view service, int priority = 0) {
        Diplomat::subscribe(this, &PublicationRecorder::onMessage, publisher, service, priority);
    }
    void follow(std::string_view publisher, std::initializer_list<std::string_view> services,
                int priority = 0) {
        for (const auto service : services) {
            follow(publisher, service, priority);
        }
    }

    void onMessage(TransportLayer& record) {
        log_->push_back(entry(record));
        payloads.push_back(record.data());
        last = &record;
        if (then) {
            then(record);
        }
    }
    // A second callback of the same subscriber, told apart in the log by ".other".
    void onOther(TransportLayer& record) { log_->push_back(entry(record) + ".other"); }

    static std::string pair(const TransportLayer& record) {
        return std::string(record.publisher()) + "/" + std::string(record.service());
    }
    // Only the service's name.
    static std::string serviceOnly(const TransportLayer& record) { return std::string(record.service()); }

    // The latest payload; none before the first publication.
    const platform::lang::Any& lastPayload() const {
        static const platform::lang::Any none;
        return payloads.empty() ? none : payloads.back();
    }

    std::vector<std::string> entries;
    // The records live only for their publication; their payloads are kept.
    std::vector<platform::lang::Any> payloads;
    // The latest record: valid only while its publication runs, compared by address after it.
    TransportLayer* last = nullptr;
    std::function<std::string(const TransportLayer&)> describe;
    std::function<void(TransportLayer&)> then;

private:
    std::string entry(const TransportLayer& record) const {
        return describe ? describe(record) : pair(record);
    }

    // `entries`, or the log shared with other recorders.
    std::vector<std::string>* log_ = &entries;
};

}  // namespace test_support
