/*
 * Exercises the chip piles, the bet circle and the chip selector on a felt built from the
 * fixture's layout sections. A chip value travels one way: the selector announces its current
 * chip, a listener hands it to the piles, and a tap on the circle adds it to the main pile, whose
 * new amount comes back as an event. Both kinds of event are recorded in order, so tests can
 * compare whole histories. Amounts are hundredths of the currency unit: 3625 reads "$36.25". The
 * table must exist before the piles, and the piles before the selector, which borrows their small
 * images.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TableFixture.hpp"
#include "games/events/ChipPileEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/xml/Document.hpp"
#include "support/ErrorText.hpp"
#include "tablegames/silverdeal/events/ChipSelectorEvent.hpp"
#include "tablegames/silverdeal/gfx/ChipGfx.hpp"
#include "tablegames/silverdeal/gfx/ChipSelectorGfx.hpp"
#include "tablegames/silverdeal/utility/BlackJackConstants.hpp"

namespace silverdeal_gfx_test {
namespace {

using brx::corvid::games::components::chips::ChipPileSpriteRenderer;
using brx::corvid::games::events::ChipPileEvent;
using brx::corvid::tablegames::silverdeal::events::ChipSelectorEvent;
using brx::corvid::tablegames::silverdeal::gfx::ChipGfx;
using brx::corvid::tablegames::silverdeal::gfx::ChipSelectorGfx;
using brx::corvid::tablegames::silverdeal::utility::BlackJackConstants;

// The places share one unsigned type, which lets a braced list such as {HAND2, INS, WIN,
// HAND1_SPLIT} be looped over directly.
constexpr std::uint32_t HAND1 = BlackJackConstants::CHIP_HAND1;
constexpr std::uint32_t HAND2 = BlackJackConstants::CHIP_HAND2;
constexpr std::uint32_t INS = BlackJackConstants::CHIP_INS;
constexpr std::uint32_t WIN = BlackJackConstants::CHIP_WIN;
constexpr std::uint32_t HAND1_SPLIT = BlackJackConstants::CHIP_HAND1_SPLIT;

// Reads the amount as the player sees it, which can differ from the sum of the drawn chips. The
// plaque's art must hold a text field named "value", since the cast's result is used unchecked.
std::string plaqueText(const ChipPileSpriteRenderer& pile) {
    return std::dynamic_pointer_cast<platform::display::TextField>(pile.plaque()->getChildByName("value"))
        ->text();
}

// The chip piles and the selector on the table, wired as the presentation wires them.
class ChipTest : public TableTest {
protected:
    // The setup is a parameter because currency and multiplier have to be known when the host is
    // made, before any chip art is looked up.
    explicit ChipTest(sim::host::LocalHostSetup setup = hostSetup()) : TableTest(std::move(setup)) {}

    // Sets the limits before the selector is built, because building it already sends a current
    // chip to the piles. The bet listener goes on last, so bets starts empty and holds what the
    // test itself causes.
    void buildChips(std::int32_t minBet = 100, std::int32_t maxBet = 5000) {
        buildTable();
        chips = std::make_unique<ChipGfx>(section("Chips"), *table->table());
        chips->setMinBet(minBet);
        chips->setMaxBet(maxBet);
        buildSelector(maxBet, minBet);
        chips->addEventListener(ChipPileEvent::QUEUE_RENDER_COMPLETE, [this](platform::events::Event& event) {
            bets.push_back(event.as<ChipPileEvent>().chipPileValue);
        });
    }

    // Takes the maximum first, the reverse of buildChips. Can be called again for other limits,
    // after the selector in place has been disposed of, as both would sit on the same felt.
    void buildSelector(std::int32_t maxBet, std::int32_t minBet) {
        selector =
            std::make_unique<ChipSelectorGfx>(section("ChipSelector"), maxBet, minBet, *table->table());
        // Has to be attached before the two calls below: the starting chip is announced during
        // them, and a later listener would leave chosen empty and the piles without a current
        // chip.
        selector->addEventListener(ChipSelectorEvent::CHIP_CHANGED, [this](platform::events::Event& event) {
            chosen.push_back(event.as<ChipSelectorEvent>().currentChip);
            chips->setCurrentChip(event.as<ChipSelectorEvent>().currentChip);
        });
        // The side slots show the piles' own scaled images, so these must outlive their use by the
        // selector.
        selector->setSmallChipGfx(chips->chipGraphics());
        selector->moveTo();
    }

    // A section of its own, for the configurations the fixture's does not have.
    static platform::xml::Node sectionOf(const std::string& text) {
        return platform::xml::Document::parse(text).root();
    }

    // Declared before the selector and therefore destroyed after it, which keeps the shared
    // images' owner alive longer than their borrower.
    std::unique_ptr<ChipGfx> chips;
    std::unique_ptr<ChipSelectorGfx> selector;
    // Main pile amounts in the order they were announced, clamped values included.
    std::vector<std::int32_t> bets;
    // Current chips in the order they were announced, beginning with the one set while the
    // selector is built.
    std::vector<std::int32_t> chosen;
};

// The child order is the stacking order, with later children on top. The fixture's table supplies
// the first seven, the piles add their five containers, and the selector comes last because it is
// built last.
TEST_F(ChipTest, TheFeltHoldsEveryWidgetByNameInOrder) {
    buildChips();
    std::vector<std::string> order;
    for (const auto& child : table->table()->children()) {
        order.push_back(child->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"DealerCards", "PlayerHand2Cards", "PlayerHand1Cards", "Arrow",
                                               "PlayerHand1Score", "PlayerHand2Score", "DealerScore",
                                               "ChipPileHand1", "ChipPileHand1Split", "ChipPileHand2Split",
                                               "ChipPileIns", "ChipPileWin", "ChipSelector"}));
    const auto hand1 = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        table->table()->getChildByName("ChipPileHand1"));
    ASSERT_EQ(hand1->numChildren(), 2);
    EXPECT_EQ(hand1->getChildAt(0)->name(), "PlaceBetHere");
    EXPECT_EQ(hand1->getChildAt(0)->x(), 540);
    EXPECT_FALSE(chips->tapArea()->useHandCursor());
    EXPECT_EQ(hand1->getChildAt(1)->name(), "ChipRenderer");
    EXPECT_EQ(hand1->getChildAt(1)->x(), 600);
    // The chips are drawn over the bet circle's tap area, so the renderer must refuse the mouse
    // for itself and its children. Otherwise a chip already on the circle would catch the next
    // tap.
    EXPECT_FALSE(chips->pile(HAND1)->mouseEnabled());
    EXPECT_FALSE(chips->pile(HAND1)->mouseChildren());
}

// Chips are taken greedily from the largest value down. For 660 that is 500, then 100, then 25
// twice, which leaves 10 that no chip covers; the plaque still reads the full $6.60.
TEST_F(ChipTest, PilesDrawTheLargestChipsFirstAndShowTheWholeAmount) {
    buildChips();
    // Chips of 40 px scaled to 0.8.
    EXPECT_EQ(chips->chipRect(), (platform::display::Rectangle{0, 0, 32, 32}));
    const auto pile = chips->pile(HAND1);
    struct Case {
        std::int32_t amount;
        std::vector<std::int32_t> drawn;
        const char* plaque;
    };
    const Case cases[] = {
        {3625, {2500, 1000, 100, 25}, "$36.25"},
        {1050, {1000, 25, 25}, "$10.50"},
        {660, {500, 100, 25, 25}, "$6.60"},  // no sum of chips: the 10 left is not drawn
        {10, {}, "$0.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        pile->setChipValue(c.amount);
        EXPECT_EQ(pile->chipValues(), c.drawn);
        EXPECT_EQ(pile->numChips(), static_cast<std::int32_t>(c.drawn.size()));
        // The height counts 4 px for each drawn chip, whatever its value: four chips for 3625 give
        // 16, and the amount of 10 gives 0 although its plaque is visible.
        EXPECT_EQ(pile->chipPileHeight(), 4.0 * static_cast<double>(c.drawn.size()));
        EXPECT_TRUE(pile->plaque()->visible());
        EXPECT_EQ(plaqueText(*pile), c.plaque);
    }
    // The bottom chip lies at the foot of the 100 px drawing and each further one 4 px higher.
    pile->setChipValue(3625);
    const auto& drawing = *pile->buffer();
    EXPECT_EQ(drawing.width(), 32);
    EXPECT_EQ(drawing.height(), 100);
    // The top byte of a pixel is its alpha. The bottom chip is 32 px high and fills rows 68 to 99,
    // so row 87 must be opaque.
    EXPECT_EQ(drawing.getPixel32(16, 99 - 12) >> 24, 0xFFu);
    // The fourth chip is raised by 3 * 4 px, so its top row is 68 - 12 = 56. The sample at row 54
    // lies just above it and must be transparent.
    EXPECT_EQ(drawing.getPixel32(16, 68 - 3 * 4 - 2) >> 24, 0u) << "nothing above the fourth chip";
    EXPECT_EQ(pile->buffer() == nullptr, false);

    // Zero has to wipe the drawing as well as the list. The middle column is scanned over its full
    // height, so a chip left at any level would show.
    pile->setChipValue(0);
    EXPECT_TRUE(pile->chipValues().empty());
    EXPECT_FALSE(pile->plaque()->visible());
    for (int y = 0; y < 100; ++y) {
        ASSERT_EQ(pile->buffer()->getPixel32(16, y), 0u) << y;
    }
}

TEST_F(ChipTest, APileTallerThanItsDrawingIsCutOffAndAnyAmountEndsQuickly) {
    buildChips();
    const auto pile = chips->pile(WIN);
    // 40 chips of 5000: only the 25 that reach into 100 px at 4 px apart are drawn.
    pile->setChipValue(200000);
    // The 25th chip is raised by 24 * 4 = 96 px and still shows its lowest rows, 0 to 3. A 26th
    // would have its bottom row at 99 - 100 = -1, outside the drawing.
    EXPECT_EQ(pile->numChips(), 25);
    EXPECT_EQ(plaqueText(*pile), "$2,000.00");
    // The largest amount of 25s: the drawing stops at what fits instead of walking 85 million chips.
    pile->setChipValue(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(pile->numChips(), 25);
    EXPECT_EQ(plaqueText(*pile), "$21,474,836.47");
}

// A stake on the main hand is held within both limits, insurance is held to the maximum alone, and
// the win is free to exceed the maximum. The ignore flag lets the amount through unchanged, as
// with 50 on a table whose minimum is 100.
TEST_F(ChipTest, ShownAmountsAreClampedIntoTheLimitsExceptTheWinAndInsurancesMinimum) {
    buildChips(100, 5000);
    struct Case {
        std::uint32_t value;
        std::uint32_t place;
        bool ignore;
        std::int32_t shown;
    };
    const Case cases[] = {
        {50, HAND1, false, 100},
        {6000, HAND1, false, 5000},
        {50, HAND1, true, 50},
        {6000, WIN, false, 6000},
        {6000, INS, false, 5000},
        {6000, INS, true, 6000},
        // Insurance is half a bet: a resumed stake of 50 on a 100 bet is shown as it is.
        {50, INS, false, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.place));
        // The returned amount is the one shown, not the one asked for, so a caller can go on with
        // the clamped value.
        EXPECT_EQ(chips->showChips(c.value, c.place, c.ignore), c.shown);
        EXPECT_EQ(chips->pile(c.place)->chipValue(), c.shown);
    }
    // The limits crossed: the minimum wins.
    chips->setMinBet(700);
    // With the limits at 700 and 500, the 600 ends at 700, as if it were first cut to 500 and then
    // raised to the minimum.
    chips->setMaxBet(500);
    EXPECT_EQ(chips->showChips(600, HAND1), 700);
}

TEST_F(ChipTest, SplitPilesTakeTheMainPilesAmountAtWholePixels) {
    buildChips();
    // Must come first: the split piles copy what the main pile holds at the moment they are shown.
    // The 999 and the 1 passed below are disregarded, and both piles show 300.
    chips->showChips(300, HAND1);
    chips->showChips(999, HAND1_SPLIT);
    chips->showChips(1, HAND2);
    const auto first = chips->pile(HAND1_SPLIT);
    const auto second = chips->pile(HAND2);
    EXPECT_EQ(first->chipValue(), 300);
    EXPECT_EQ(second->chipValue(), 300);
    EXPECT_EQ(first->parent()->name(), "ChipPileHand1Split");
    EXPECT_EQ(second->parent()->name(), "ChipPileHand2Split");
    EXPECT_EQ(first->x(), 420);
    EXPECT_EQ(first->y(), 700);
    EXPECT_EQ(second->x(), 820);
    // The main pile is hidden and set to zero, and the split piles keep the 300 they copied. The
    // win pile below is treated differently: it is taken out of its container with its amount
    // intact.
    chips->removeChips(HAND1);
    EXPECT_FALSE(chips->pile(HAND1)->visible());
    EXPECT_EQ(chips->pile(HAND1)->chipValue(), 0);
    EXPECT_FALSE(chips->pile(HAND1)->plaque()->visible());

    chips->showChips(500, WIN);
    chips->showChips(50, INS);
    chips->removeChips(WIN);
    EXPECT_EQ(chips->pile(WIN)->parent(), nullptr);
    EXPECT_EQ(chips->pile(WIN)->chipValue(), 500) << "a removed pile keeps its amount";
    chips->removeChips(WIN);  // an empty container is left alone
    chips->showChips(200, HAND1);
    // Combines both kinds of removal: the other four piles lose their parent, while the main pile
    // is set to zero.
    chips->removeAllChips();
    for (const auto place : {HAND2, INS, WIN, HAND1_SPLIT}) {
        EXPECT_EQ(chips->pile(place)->parent(), nullptr) << place;
    }
    EXPECT_EQ(chips->pile(HAND1)->chipValue(), 0);
    // Place 9 has no pile. The amount still comes back, and the removal after it has nothing to
    // do.
    EXPECT_EQ(chips->showChips(100, 9), 100);
    chips->removeChips(9);
}

TEST_F(ChipTest, BetTapsAddTheCurrentChipUpToTheMaximum) {
    buildChips(100, 500);
    chips->startEvents();
    // Replaces the chip of 100 that the selector chose during set-up. The first tap would make 0 +
    // 25 = 25, which is raised to the minimum of 100.
    chips->setCurrentChip(25);
    tap(*chips->tapArea(), {60, 40});  // below the minimum: the minimum shows, without a chip sound
    chips->setCurrentChip(100);
    for (int i = 0; i < 4; ++i) {
        tap(*chips->tapArea(), {60, 40});
    }
    tap(*chips->tapArea(), {60, 40});  // beyond the maximum: clamped, no sound, the maximum again
    EXPECT_EQ(bets, (std::vector<std::int32_t>{100, 200, 300, 400, 500, 500}));
    // Four taps of 100 lead from 100 to 500 and sound once each. The fourth also lands on the
    // maximum and announces it after its sound; the fifth adds nothing and gives that announcement
    // alone.
    EXPECT_EQ(publications(), (std::vector<std::string>{
                                  "SERVICE_SOUND_PLAY SND_Chip_Chip_1", "SERVICE_SOUND_PLAY SND_Chip_Chip_1",
                                  "SERVICE_SOUND_PLAY SND_Chip_Chip_1", "SERVICE_SOUND_PLAY SND_Chip_Chip_1",
                                  "SERVICE_MAX_BET_REACHED", "SERVICE_MAX_BET_REACHED"}));
    EXPECT_EQ(chips->pile(HAND1)->chipValue(), 500);

    chips->stopEvents();
    tap(*chips->tapArea(), {60, 40});
    EXPECT_EQ(bets.size(), 6u);
}

// One bad entry refuses the whole list, even between good ones. The cases cover a zero, a negative
// number, text and an empty entry.
TEST_F(ChipTest, AChipValueOfZeroOrLessIsRefusedAtSetUp) {
    buildTable();
    for (const char* list : {"25,0,100", "-5", "25,abc", "25,,100"}) {
        SCOPED_TRACE(list);
        const auto bad = sectionOf(std::string("<Chips><ValidList chips=\"") + list + "\"/></Chips>");
        // The inner parentheses are needed because the preprocessor would otherwise split the
        // macro's argument at the comma between the braces.
        EXPECT_THROW((ChipGfx{bad, *table->table()}), std::invalid_argument);
    }
    // The message names the element path and quotes the offending entry, so a wrong layout can be
    // found from the text alone.
    EXPECT_EQ(test_support::errorText([&] {
                  ChipGfx{sectionOf(R"(<Chips><ValidList chips="25,0"/></Chips>)"), *table->table()};
              }),
              "Chips/ValidList: the chip value \"0\" is no whole number above 0");
    EXPECT_THROW(
        (ChipSelectorGfx{sectionOf(R"(<ChipSelector chips="100,-100"/>)"), 500, 100, *table->table()}),
        std::invalid_argument);
}

TEST_F(ChipTest, AQueueAddsItsAmountsAndAnnouncesTheLast) {
    buildChips();
    const auto pile = chips->pile(WIN);
    pile->setChipValue(500);
    std::vector<std::int32_t> done;
    pile->addEventListener(ChipPileEvent::QUEUE_RENDER_COMPLETE, [&](platform::events::Event& event) {
        done.push_back(event.as<ChipPileEvent>().chipPileValue);
    });
    // Returns how far the top chip will be raised, not the number of chips: two chips give (2 - 1)
    // * 4 = 4, three give 8. The pile's value does not move until the entry is dequeued.
    EXPECT_EQ(pile->enqueueChip(100), 4);  // 500 + 100: two chips
    EXPECT_EQ(pile->enqueueChip(25), 8);   // 625: three chips
    pile->dequeueChip();
    EXPECT_EQ(pile->chipValue(), 600);
    EXPECT_TRUE(done.empty());
    pile->dequeueChip();
    EXPECT_EQ(pile->chipValue(), 625);
    EXPECT_EQ(done, std::vector<std::int32_t>{625});
    // Nothing is left in the queue, so the completion must not be announced a second time.
    pile->dequeueChip();
    EXPECT_EQ(done.size(), 1u);
    // Unlike setChipValue(0), this resets the amount without redrawing, so value and drawn chips
    // disagree until the next drawing.
    pile->clearChips();
    EXPECT_EQ(pile->chipValue(), 0);
    EXPECT_EQ(pile->chipValues(), (std::vector<std::int32_t>{500, 100, 25}))
        << "the last drawing's chips stay";
}

// Which chips each widget offers under each currency: a currency chip for any listed value selects
// the currency prefix for the whole list.
struct CurrencyCase {
    const char* currency;
    // A listed value is offered when art exists for value times multiplier. The lists keep the
    // unmultiplied value.
    int multiplier;
    std::vector<std::int32_t> piles;
    std::vector<std::int32_t> ring;

    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in
    // readable form.
    friend void PrintTo(const CurrencyCase& c, std::ostream* out) {
        *out << c.currency << " x" << c.multiplier;
    }
};

class ChipCurrencyTest : public ChipTest, public ::testing::WithParamInterface<CurrencyCase> {
protected:
    // GetParam may be called here because GoogleTest sets the parameter before it constructs the
    // fixture.
    ChipCurrencyTest() : ChipTest(hostSetup(GetParam().currency, GetParam().multiplier)) {}
};

TEST_P(ChipCurrencyTest, ChipArtIsChosenByCurrencyPrefixAndMultiplier) {
    // Limits this wide cut nothing from the selector's ring, so a missing chip can be put down to
    // its art or to the configured list. The ring lacks 2500 for the latter reason.
    buildChips(1, 100000);
    EXPECT_EQ(chips->chipSet(), GetParam().piles);
    EXPECT_EQ(selector->ring(), GetParam().ring);
}

INSTANTIATE_TEST_SUITE_P(
    Currencies, ChipCurrencyTest,
    ::testing::Values(CurrencyCase{"USD", 1, {25, 100, 500, 1000, 2500, 5000}, {25, 100, 500, 1000, 5000}},
                      CurrencyCase{"", 1, {25, 100, 500, 1000, 2500, 5000}, {25, 100, 500, 1000, 5000}},
                      // EUR art exists for 500 and 1000 only: the plain chips are then no chips.
                      CurrencyCase{"EUR", 1, {500, 1000}, {500, 1000}},
                      // Chip art is named by value times multiplier: 100 -> Chip200, 500 -> Chip1000, ...
                      CurrencyCase{"USD", 2, {100, 500, 2500}, {100, 500}}),
    [](const ::testing::TestParamInfo<CurrencyCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, hence forms such as USD_times_2.
        return std::string(*info.param.currency ? info.param.currency : "none") + "_times_" +
               std::to_string(info.param.multiplier);
    });

// The maximum goes down to the nearest offered chip and the minimum goes up: 3000 and 50 become
// 1000 and 100. For 700 and 300 both land on 500, leaving one chip.
TEST_F(ChipTest, TheSelectorSnapsTheLimitsToItsChips) {
    buildChips();
    struct Case {
        std::int32_t max;
        std::int32_t min;
        std::int32_t snappedMax;
        std::int32_t snappedMin;
        std::vector<std::int32_t> ring;
    };
    // Offered: 25, 100, 500, 1000, 5000.
    const Case cases[] = {
        {5000, 25, 5000, 25, {25, 100, 500, 1000, 5000}},
        {3000, 50, 1000, 100, {100, 500, 1000}},
        {100000, 1, 5000, 25, {25, 100, 500, 1000, 5000}},
        {500, 500, 500, 500, {500}},
        {700, 300, 500, 500, {500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + "/" + std::to_string(c.min));
        ChipSelectorGfx snapped(section("ChipSelector"), c.max, c.min, *table->table());
        EXPECT_EQ(snapped.maxBet(), c.snappedMax);
        EXPECT_EQ(snapped.minBet(), c.snappedMin);
        EXPECT_EQ(snapped.ring(), c.ring);
        // Takes this selector off the shared felt before the next case adds its own.
        snapped.dispose();
    }
}

TEST_F(ChipTest, TheSelectorStartsAtItsDefaultWithinTheLimitsAndTellsThePiles) {
    buildChips(100, 5000);
    EXPECT_EQ(chosen, std::vector<std::int32_t>{100});
    EXPECT_EQ(chips->currentChip(), 100);
    // 100 is the lowest chip within these limits, so the one before it is found by wrapping round
    // to the highest.
    EXPECT_EQ(selector->previousChip(), 5000);
    EXPECT_EQ(selector->nextChip(), 500);
    selector->dispose();
    buildSelector(5000, 1000);  // the default of 100 lies below the minimum
    EXPECT_EQ(selector->currentChip(), 1000);
    selector->dispose();
    buildSelector(25, 25);
    EXPECT_EQ(selector->currentChip(), 25);
    // With a single chip in the ring there is no neighbour, which is reported as 0.
    EXPECT_EQ(selector->nextChip(), 0);
}

// Gives one width per slot, with 0 for an empty one. A slot holding several images adds their
// negated count: two in the first slot would read {32, -2, 40, 32}, so a leftover image makes the
// comparison fail.
std::vector<int> slotContents(const ChipSelectorGfx& selector) {
    std::vector<int> widths;
    for (const char* name : {"chippos1", "chippos2", "chippos3"}) {
        const auto slot = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            selector.art()->getChildByName(name));
        widths.push_back(slot->numChildren() == 0 ? 0 : static_cast<int>(slot->getChildAt(0)->width()));
        if (slot->numChildren() > 1) {
            widths.push_back(-slot->numChildren());
        }
    }
    return widths;
}

TEST_F(ChipTest, SelectorTapsTurnTheRingBothWays) {
    buildChips(100, 1000);
    selector->startEvents();
    // Full size in the middle, the piles' small images beside it.
    EXPECT_EQ(slotContents(*selector), (std::vector<int>{32, 40, 32}));
    const auto art = selector->art();
    const auto current = art->getChildByName("chippos2");
    EXPECT_EQ(current->x(), 80);
    EXPECT_EQ(art->getChildByName("chippos3")->x(), 134);
    EXPECT_EQ(art->getChildByName("chippos1")->x(), 34);
    const auto inc = art->getChildByName("inc_chip");
    const auto dec = art->getChildByName("dec_chip");
    tap(*inc);
    tap(*inc);
    tap(*inc);  // after the maximum comes the minimum
    tap(*dec);
    tap(*dec);
    // The ring is 100, 500, 1000. Three taps forward from 100 give 500, 1000 and 100 again; two
    // back give 1000 and 500. The leading 100 dates from set-up.
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{100, 500, 1000, 100, 1000, 500}));
    EXPECT_EQ(chips->currentChip(), 500);
    EXPECT_EQ(slotContents(*selector), (std::vector<int>{32, 40, 32}))
        << "one image per slot after every tap";
    selector->stopEvents();
    tap(*inc);
    EXPECT_EQ(chosen.size(), 6u);
}

TEST_F(ChipTest, ATapWithOneChipLeavesTheEmptySideSlotsAlone) {
    buildChips(500, 500);
    EXPECT_EQ(slotContents(*selector), (std::vector<int>{0, 40, 0}));
    // The presentation never starts the input of a selector with one chip; a tap must still be safe.
    selector->startEvents();
    tap(*selector->art()->getChildByName("dec_chip"));
    tap(*selector->art()->getChildByName("inc_chip"));
    // With nowhere to turn, each tap announces the same chip again, after the one from set-up.
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{500, 500, 500}));
    EXPECT_EQ(slotContents(*selector), (std::vector<int>{0, 40, 0}));
}

TEST_F(ChipTest, DisposalReleasesTheImagesAndEmptiesTheFelt) {
    buildChips();
    chips->showChips(3625, HAND1);
    // These handles are taken before disposal and outlive it, so the test can tell a released
    // image from one that has merely been dropped: reading its width must throw.
    const auto image = chips->chipGraphics().at(25);
    const auto drawing = chips->pile(HAND1)->buffer();
    const auto art = selector->art();
    // The borrower goes first, since the selector still shows images that the piles release.
    selector->dispose();
    chips->dispose();
    EXPECT_EQ(art->parent(), nullptr);
    EXPECT_THROW(image->width(), std::logic_error);
    EXPECT_THROW(drawing->width(), std::logic_error);
    EXPECT_EQ(table->table()->getChildByName("ChipPileHand1"), nullptr);
    EXPECT_TRUE(chips->chipSet().empty());
}

}  // namespace
}  // namespace silverdeal_gfx_test
