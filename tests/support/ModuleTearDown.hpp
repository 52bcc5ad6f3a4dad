#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/host/LocalHost.hpp"
#include "sim/modules/ModuleReset.hpp"

namespace test_support {

// The end of a test that ran a module in a local host: the host saw no faults or violations; the
// framework is reset while the host still lives, then the module and the host go, the clock last.
template <class Module>
void tearDownModule(std::shared_ptr<sim::host::LocalHost>& host, std::shared_ptr<Module>& module) {
    if (host) {
        EXPECT_EQ(host->log().violations(), std::vector<std::string>{});
        EXPECT_EQ(host->log().faults(), std::vector<std::string>{});
    }
    sim::modules::resetFramework();
    module.reset();
    host.reset();
    sim::modules::resetTime();
}

}  // namespace test_support
