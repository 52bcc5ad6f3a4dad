/*
 * Checks two small host services against the log they write to. Dialogs are logged and held in a
 * bounded list that can be read in place or taken out, and casino settings give their information
 * as a pointer that is null when there is none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "sim/host/HostLog.hpp"
#include "sim/host/LocalCasinoSettings.hpp"
#include "sim/host/LocalDialogs.hpp"

namespace sim::host {
namespace {

using platform::host::ApiDeviceDialogButtons;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(LocalDialogsTest, DialogsAreLoggedAndTheLastAreKeptForThePlayer) {
    HostLog log;
    LocalDialogs dialogs(log);

    // The text comes before the title in this call, while the log entry and the stored Dialog put
    // the title first.
    dialogs.showSystemDialog("No connection", "Offline", ApiDeviceDialogButtons::OK);
    EXPECT_THAT(log.entries(),
                ElementsAre("deviceDialogs.showSystemDialog title=Offline text=No connection"));
    // Taking the dialogs also empties the list, as the next check shows.
    EXPECT_THAT(dialogs.takeDialogs(),
                ElementsAre(LocalDialogs::Dialog{"Offline", "No connection", ApiDeviceDialogButtons::OK}));
    EXPECT_THAT(dialogs.dialogs(), IsEmpty());

    // Shows two more than are kept, numbered from 0 to kKept + 1. The oldest two, "0" and "1",
    // drop out, which leaves "2" in front.
    for (std::size_t shown = 0; shown < LocalDialogs::kKept + 2; ++shown) {
        dialogs.showSystemDialog(std::to_string(shown), "Error", ApiDeviceDialogButtons::OK);
    }
    ASSERT_EQ(dialogs.dialogs().size(), LocalDialogs::kKept);
    EXPECT_EQ(dialogs.dialogs().front().text, "2");
    EXPECT_EQ(dialogs.dialogs().back().text, std::to_string(LocalDialogs::kKept + 1));
}

TEST(LocalCasinoSettingsTest, InformationIsWhatWasGivenOrNone) {
    HostLog log;
    LocalCasinoSettings none(log);
    EXPECT_EQ(none.information(), nullptr);

    LocalCasinoSettings given(log, LocalCasinoSettings::Information{{"casinoName", "Parlour"}});
    ASSERT_NE(given.information(), nullptr);
    EXPECT_THAT(*given.information(), ElementsAre(Pair("casinoName", "Parlour")));
    given.setInformation(std::nullopt);
    EXPECT_EQ(given.information(), nullptr);
    // Both objects share the log and every read is recorded: one on the first object and three on
    // the second, including the one that is dereferenced.
    EXPECT_EQ(log.entriesStartingWith("casinoSettings.information").size(), 4u);
}

}  // namespace
}  // namespace sim::host
