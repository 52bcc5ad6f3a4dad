#include <gtest/gtest.h>

#include <string>

#include "application/dpi/DPIOverride.hpp"
#include "platform/system/DeviceDescription.hpp"

namespace brx::corvid::application::dpi {
namespace {

using platform::system::DeviceDescription;

// A fake device for each case; the real one is put back after.
class DPIOverrideTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceDescription::setCurrent({}); }

    static int densityOf(const std::string& os, int width, int height, double dpi) {
        DeviceDescription device;
        device.os = os;
        device.screenWidth = width;
        device.screenHeight = height;
        device.dpi = dpi;
        DeviceDescription::setCurrent(device);
        return DPIOverride().runtimeDPI();
    }
};

TEST_F(DPIOverrideTest, ScreenSizeRulesComeBeforeTheDensityLadder) {
    const struct {
        const char* what;
        int width;
        int height;
        double dpi;
        int density;
    } cases[] = {
        {"rule a: a 5.8 in phone at 190 dpi", 960, 540, 190, 240},
        {"rule b: a 9.4 in tablet at 160 dpi", 1280, 800, 160, 240},
        {"rule b upright", 720, 1280, 160, 240},
        {"1,296,000 pixels are left out of rule b", 1440, 900, 160, 160},
        {"rule c: a large high-resolution tablet", 2560, 1600, 300, 320},
        {"a 5 in phone at 441 dpi", 1920, 1080, 441, 480},
        {"density 200", 480, 320, 200, 240},
        {"density 280", 480, 320, 280, 240},
        {"density 360", 480, 320, 360, 320},
        {"density just below 200", 480, 320, 199.5, 160},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(densityOf("Android 4.1", c.width, c.height, c.dpi), c.density) << c.what;
    }
}

TEST_F(DPIOverrideTest, PixelBoundsAreStrict) {
    EXPECT_EQ(densityOf("Linux", 850, 600, 190), 160) << "510,000 pixels exactly: not rule a";
    EXPECT_EQ(densityOf("Linux", 851, 600, 190), 240) << "510,600 pixels: rule a";
    EXPECT_EQ(densityOf("Linux", 1000, 610, 150), 160) << "610,000 pixels exactly: neither a nor b";
    EXPECT_EQ(densityOf("Linux", 1600, 1200, 150), 160) << "1,920,000 pixels exactly: not rule b";
}

TEST_F(DPIOverrideTest, OnWindowsTheScreenIsNotConsulted) {
    EXPECT_EQ(densityOf("Windows 7", 960, 540, 190), 160) << "the framework's own class of 190 dpi";
    EXPECT_EQ(densityOf("windows", 960, 540, 190), 240) << "the test is case-sensitive";
}

}  // namespace
}  // namespace brx::corvid::application::dpi
