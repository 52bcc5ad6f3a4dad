#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/dataTypes/CreditFormatModel.hpp"
#include "games/dataTypes/FormattingConfig.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/ModuleTeardown.hpp"
#include "games/utils/RegionIndex.hpp"
#include "games/utils/TextFormat.hpp"
#include "platform/xml/Document.hpp"
#include "sim/host/LocalHost.hpp"
#include "support/StandInPublisher.hpp"

namespace formatting_test {

// A fresh broker, the local host (money as "$1,234.56", "250 credits"), and none of the formatting
// singletons; all of them dropped again after.
class FormattingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        brx::corvid::games::framework::CorvidReference::setCorvid(host);
    }
    void TearDown() override { resetAll(); }

    // What the module asked the host's money display, in order.
    std::vector<std::string> displayCalls() const {
        return host->log().entriesStartingWith("bankingDisplay.");
    }

    // The ruleset publisher the credit-format model looks up.
    static void registerRuleset() { test_support::StandInPublisher::registered("DATA_RULESET", {"UPDATE"}); }

    static platform::xml::Node xml(std::string_view text) {
        return platform::xml::Document::parse(text).root();
    }

    std::shared_ptr<sim::host::LocalHost> host = sim::host::LocalHost::create();

private:
    static void resetAll() { brx::corvid::games::framework::ModuleTeardown::startAfresh(); }
};

}  // namespace formatting_test
