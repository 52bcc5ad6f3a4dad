#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/framework/Broker.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "platform/host/AdHocPacketTypes.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/PublicationRecorder.hpp"

namespace response_test {

using brx::corvid::games::framework::Broker;
using brx::corvid::games::framework::CorvidReference;
using brx::corvid::games::framework::Diplomat;
using brx::corvid::games::framework::server::TransportLayer;
using brx::corvid::games::logicblocks::data::ResponseDataCore;
using brx::corvid::games::logicblocks::publishers::ResponseServerCore;
using platform::host::AdHocPacketTypes;

using test_support::PublicationRecorder;

// A fresh broker and a local host for every test; the two response publishers registered in the
// start-up object's order.
class ResponseTest : public ::testing::Test {
protected:
    void SetUp() override {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        CorvidReference::setCorvid(host);
        server = std::make_shared<ResponseServerCore>();
        data = std::make_shared<ResponseDataCore>();
        Broker::instance().registerPublisher(server);
        Broker::instance().registerPublisher(data);
    }
    void TearDown() override {
        brx::corvid::games::framework::ModuleTeardown::startAfresh();
        EXPECT_EQ(host->log().faults(), std::vector<std::string>{});
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
    }

    // The server sends a broadcast, and the loop delivers it to the handler registered then.
    void broadcast(std::string_view text) {
        host->broadcast(AdHocPacketTypes::XmlBroadcast, std::as_bytes(std::span(text.data(), text.size())));
        host->pump();
    }
    // What the module asked of the host's broadcast registry.
    std::vector<std::string> adHocCalls() const { return host->log().entriesStartingWith("adHoc."); }
    bool hasHandler() const {
        return host->localServer().localAdHocPackets().hasHandler(AdHocPacketTypes::XmlBroadcast);
    }
    static inline const std::string REGISTER = "adHoc.registerHandler type=XmlBroadcast";
    static inline const std::string UNREGISTER = "adHoc.unregisterHandler type=XmlBroadcast";

    // What the start-up object does with every answer the host delivers.
    void answer(std::string_view xml) { deliver(platform::xml::Document::parse(xml).root()); }
    void deliver(platform::xml::Node root) {
        TransportLayer record{platform::lang::Any(std::move(root))};
        Diplomat::syndicate(*server, ResponseServerCore::SERVICE_ON_REFRESH, &record);
    }

    // Every service of the response publisher but ON_REFRESH, and the response data's announcements.
    void recordAll(int priority = 0) {
        recorder.follow(ResponseServerCore::PUBLISHER_NAME,
                        {"VERB", "PLAYER", "FRAMEWORK", "FREEGAMES", "PROGRESSIVE", "REFRESH", "PACKET",
                         "COMPLETE", "PROGRESSIVE_RESET", "ADHOC"},
                        priority);
        recorder.follow(ResponseDataCore::PUBLISHER_NAME, {"ON_RESPONSE", "ADHOC", "PROGRESSIVE_RESET"},
                        priority);
    }

    std::shared_ptr<sim::host::LocalHost> host = sim::host::LocalHost::create();
    std::shared_ptr<ResponseServerCore> server;
    std::shared_ptr<ResponseDataCore> data;
    std::vector<std::string> log;
    // Writes "PUBLISHER/SERVICE" of what it hears into `log`.
    PublicationRecorder recorder{log};
};

}  // namespace response_test
