/*
 * Checks the two style tables as data, without applying them to a manager. expectTable compares a
 * table row by row, in order, with the expected rows of the parts tables; figuresOf reduces a
 * table to totals that are compared with fixed numbers instead. The remaining tests look at keys
 * that differ in how an id is written and at the embedded pictures behind the image settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "branding/branding.hpp"
#include "styling/PartTables.hpp"
#include "styling/styling.hpp"

namespace styling_test {
namespace {

using pocketforge::styling::StyleTable;

// Takes a copy, so the caller's order is kept. Two sorted lists compare as multisets, where a
// repeated setting still counts.
std::vector<std::string> sorted(std::vector<std::string> values) {
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<std::string> settingsOf(const pocketforge::styling::SelectorRow& row) {
    std::vector<std::string> settings;
    for (const auto& setting : row.settings) {
        settings.push_back(setting.property + " " + platform::ui::styles::describe(setting.value));
    }
    return settings;
}

// The table selector by selector: the key and its structure, then the settings as a multiset.
void expectTable(const StyleTable& table, const std::vector<Row>& rows, std::size_t leadingBlockEnd) {
    // Has to stop the function on a mismatch, since the loop below indexes table by the positions
    // of rows.
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("selector " + std::to_string(i + 1) + " " + rows[i].selector);
        const auto chain = chainOf(rows[i].selector);
        EXPECT_EQ(table[i].chain, chain);
        // The stored key must match the one a Selector builds from the expected chain, so key and
        // structure cannot drift apart.
        EXPECT_EQ(table[i].key, Selector(chain).key());
        std::vector<std::string> expected;
        for (const auto& setting : rows[i].settings) {
            expected.push_back(qualifiedSetting(setting));
        }
        EXPECT_EQ(sorted(settingsOf(table[i])), sorted(expected));
        // Expected true for one row only: with leadingBlockEnd 3 that is index 2, the third
        // selector.
        EXPECT_EQ(table[i].closesLeadingBlock, i + 1 == leadingBlockEnd);
    }
}

struct Figures {
    std::size_t settings = 0;
    std::set<std::string> properties;
    std::size_t classes = 0, ids = 0, pseudos = 0;
    // Indexed by chain length, 0 to 3. Round brackets make four zeros; braces would make one
    // element of value 4.
    std::vector<std::size_t> byLength = std::vector<std::size_t>(4);
    std::size_t elementsWithTwoConditions = 0;
    std::set<std::string> images;
    std::size_t skinSettings = 0;
};

Figures figuresOf(const StyleTable& table) {
    Figures f;
    for (const auto& row : table) {
        // at throws for a chain longer than three elements rather than writing past the end.
        f.byLength.at(row.chain.size())++;
        for (const auto& element : row.chain) {
            f.elementsWithTwoConditions += element.conditions.size() == 2 ? 1 : 0;
            // The conditional yields one of the three counters itself, not a copy, so the
            // increment lands in f. A kind that is neither class nor id counts as a pseudo.
            for (const auto& condition : element.conditions) {
                (condition.kind == Selector::ConditionKind::styleClass ? f.classes
                 : condition.kind == Selector::ConditionKind::id       ? f.ids
                                                                       : f.pseudos)++;
            }
        }
        for (const auto& setting : row.settings) {
            ++f.settings;
            f.properties.insert(setting.property);
            if (const auto* image = std::get_if<platform::ui::styles::ImageReference>(&setting.value)) {
                f.images.insert((*image)->name());
            }
            f.skinSettings += std::holds_alternative<platform::ui::styles::SkinClass>(setting.value) ? 1 : 0;
        }
    }
    return f;
}

TEST(StyleTablesTest, TheBaseThemeIsThePartsTableSelectorBySelector) {
    expectTable(pocketforge::styling::styling::classTable(), baseThemeRows(), 3);
}

TEST(StyleTablesTest, TheBrandLayerIsThePartsTableSelectorBySelector) {
    expectTable(pocketforge::branding::branding::classTable(), brandLayerRows(), 6);
}

TEST(StyleTablesTest, TheTablesHaveThePartsFigures) {
    const Figures base = figuresOf(pocketforge::styling::styling::classTable());
    EXPECT_EQ(base.settings, 675U);
    EXPECT_EQ(base.properties.size(), 79U);
    EXPECT_EQ(base.classes, 27U);
    EXPECT_EQ(base.ids, 4U);
    EXPECT_EQ(base.pseudos, 48U);
    // Chains of one, two and three elements: 105 + 23 + 2 = 130, the number of selectors.
    EXPECT_EQ(base.byLength, (std::vector<std::size_t>{0, 105, 23, 2}));
    EXPECT_EQ(base.images, (std::set<std::string>{"arrowup", "arrowdown", "arrowback", "lockicon", "success",
                                                  "failure", "cards", "debitcards", "cvv"}));
    EXPECT_EQ(base.skinSettings, 36U);

    const Figures brand = figuresOf(pocketforge::branding::branding::classTable());
    EXPECT_EQ(brand.settings, 185U);
    EXPECT_EQ(brand.properties.size(), 50U);
    std::vector<std::string> ownProperties;
    // Both sets are sorted, as set_difference requires. Of the brand's 50 properties 19 are absent
    // from the base theme, so 31 are common.
    std::set_difference(brand.properties.begin(), brand.properties.end(), base.properties.begin(),
                        base.properties.end(), std::back_inserter(ownProperties));
    EXPECT_EQ(ownProperties.size(), 19U);
    EXPECT_EQ(brand.classes, 25U);
    EXPECT_EQ(brand.ids, 7U);
    EXPECT_EQ(brand.pseudos, 27U);
    EXPECT_EQ(brand.byLength, (std::vector<std::size_t>{0, 46, 20, 0}));
    EXPECT_EQ(brand.elementsWithTwoConditions, 15U);
    EXPECT_EQ(brand.images.size(), 11U);
    EXPECT_EQ(brand.skinSettings, 0U);
}

TEST(StyleTablesTest, SelectorsThatNameAnIdTwoWaysHaveTheirOwnKeys) {
    const auto& table = pocketforge::styling::styling::classTable();
    // The * before the # is kept in the key, so the two spellings of one id do not collapse into
    // one key.
    EXPECT_EQ(table[1].key, "pocketforge.lobby.AndroidGameBrowser #GameBrowserList");
    EXPECT_EQ(table[7].key, "pocketforge.lobby.AndroidGameBrowser *#GameBrowserList platform.ui.VScrollBar");
    EXPECT_NE(table[2].key, table[9].key);
}

TEST(StyleTablesTest, EachPictureIsOnePngSharedByEverySettingThatNamesIt) {
    std::set<const platform::ui::styles::EmbeddedImage*> seen;
    std::size_t references = 0;
    for (const auto* table :
         {&pocketforge::styling::styling::classTable(), &pocketforge::branding::branding::classTable()}) {
        for (const auto& row : *table) {
            for (const auto& setting : row.settings) {
                if (const auto* image = std::get_if<platform::ui::styles::ImageReference>(&setting.value)) {
                    ++references;
                    // Collects addresses, not names, so a second object holding the same picture
                    // would raise the count above 20, which is 9 base names plus 11 brand names.
                    seen.insert(image->get());
                    const auto png = (*image)->png();
                    ASSERT_GT(png.size(), 8U);
                    EXPECT_TRUE(std::equal(
                        png.begin(), png.begin() + 8,
                        std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}.begin()))
                        << (*image)->name();
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), 20U);
    EXPECT_EQ(references, 4U + 15U * 5U + 20U + 1U);
}

}  // namespace
}  // namespace styling_test
