#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "games/dataTypes/CreditFormatModel.hpp"
#include "games/dataTypes/FormattingConfig.hpp"
#include "games/formatting/FakeBankingCorvid.hpp"
#include "games/framework/BrokerFixture.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/utils/RegionIndex.hpp"
#include "games/utils/TextFormat.hpp"
#include "platform/xml/Document.hpp"

namespace formatting_test {

// A fresh broker, the fake host, and none of the formatting singletons; all of them dropped again after.
class FormattingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        brx::corvid::games::framework::CorvidReference::setCorvid(std::make_shared<FakeBankingCorvid>());
    }
    void TearDown() override { resetAll(); }

    // The ruleset publisher the credit-format model looks up.
    static void registerRuleset() {
        broker_test::Broker::instance().registerPublisher(std::make_shared<broker_test::TestPublisher>(
            "DATA_RULESET", std::initializer_list<std::string>{"UPDATE"}));
    }

    static platform::xml::Node xml(std::string_view text) {
        return platform::xml::Document::parse(text).root();
    }

private:
    static void resetAll() {
        brx::corvid::games::dataTypes::FormattingConfig::kill();
        broker_test::Broker::instance().dispose();
        brx::corvid::games::framework::CorvidReference::reset();
    }
};

}  // namespace formatting_test
