/*
 * Feeds numbers to a HistoryDisplay and checks the order, position, colour and count of its
 * labels. Each add() puts the newest number at the front and moves the others along, dropping the
 * oldest once seven are shown. shown() turns the labels into short strings so that a whole row is
 * compared at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/roulette/console/HistoryDisplay.hpp"
#include "platform/display/BitmapData.hpp"

namespace {

using brx::corvid::games::roulette::console::HistoryDisplay;
using platform::display::BitmapData;

// "number@x", newest first.
std::vector<std::string> shown(const HistoryDisplay& history) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < history.labels().size(); ++i) {
        const auto& label = *history.labels()[i];
        // Names follow the position, not the number, so "History0" has to be the newest label
        // after each add().
        EXPECT_EQ(label.name(), "History" + std::to_string(i));
        // The cast drops any fraction of x, so the expected positions are whole pixels.
        out.push_back(label.text() + "@" + std::to_string(static_cast<int>(label.x())));
    }
    return out;
}

TEST(HistoryDisplayTest, NewestAtTheLeftOneDigitNumbersInNarrowerSlots) {
    // A background 283 px wide over 7: slots of 40 px.
    auto history = HistoryDisplay::create(7, std::make_shared<BitmapData>(283, 40, true, 0xFF000000));
    // 283 / 7 is 40.4, cut to whole pixels.
    EXPECT_EQ(history->slotWidth(), 40);
    EXPECT_EQ(history->getChildAt(0)->name(), "Background");
    for (std::int32_t number : {32, 17, 5}) {
        history->add(number);
    }
    // From 5 to 17 is 27 px, from 17 to 32 a full slot of 40.
    EXPECT_EQ(shown(*history), (std::vector<std::string>{"5@20", "17@47", "32@87"}));
}

TEST(HistoryDisplayTest, TheEighthNumberPushesTheOldestOutAndColoursFollowThePockets) {
    auto history = HistoryDisplay::create(7, std::make_shared<BitmapData>(280, 40, true, 0xFF000000));
    // Eight numbers for seven places: the 0 added first is the one that goes.
    for (std::int32_t number : {0, 1, 2, 3, 4, 5, 6, 32}) {
        history->add(number);
    }
    ASSERT_EQ(history->labels().size(), 7u);
    EXPECT_EQ(history->labels().front()->text(), "32");
    EXPECT_EQ(history->labels().back()->text(), "1");
    // Seven labels and the background.
    EXPECT_EQ(history->numChildren(), 8);
    // 32 red, 6 black (shown yellow), and a zero shown green.
    EXPECT_EQ(history->labels()[0]->textColor(), HistoryDisplay::RED_STYLE);
    EXPECT_EQ(history->labels()[1]->textColor(), HistoryDisplay::BLACK_STYLE);
    history->add(0);
    EXPECT_EQ(history->labels()[0]->textColor(), HistoryDisplay::GREEN_STYLE);
    // Pockets end at 36, and the refused number leaves the row at seven labels.
    EXPECT_THROW(history->add(37), std::invalid_argument);
    EXPECT_EQ(history->labels().size(), 7u);
    history->dispose();
    // Disposal takes the background away as well as the labels.
    EXPECT_EQ(history->numChildren(), 0);
    EXPECT_TRUE(history->labels().empty());
}

}  // namespace
