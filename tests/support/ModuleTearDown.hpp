#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/framework/ModuleTeardown.hpp"
#include "sim/host/LocalHost.hpp"

namespace test_support {

// The end of a test that ran a module in a local host, or of one run of a test that runs several: the
// host saw no faults or violations; the framework's teardown runs while the host still lives, then
// the module and the host go, the clock last. What follows starts on a fresh framework.
template <class Module>
void tearDownModule(std::shared_ptr<sim::host::LocalHost>& host, std::shared_ptr<Module>& module) {
    if (host) {
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        EXPECT_EQ(host->log().faults(), std::vector<std::string>{});
    }
    brx::corvid::games::framework::ModuleTeardown::startAfresh();
    module.reset();
    host.reset();
    brx::corvid::games::framework::ModuleTeardown::resetTime();
}

}  // namespace test_support
