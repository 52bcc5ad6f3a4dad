/*
 * Applies the two style modules, styling and branding, to a recording manager and checks the
 * logged calls and the declarations left behind. setStyleDeclarations creates a declaration where
 * a key is absent and otherwise adds to the one it finds; unload clears the recorded property
 * names but removes only declarations the module itself created. The tests vary the order of
 * applying and unloading, because the 22 keys found in both tables belong to whichever module came
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "branding/branding.hpp"
#include "platform/ui/styles/ModuleSandbox.hpp"
#include "styling/styling.hpp"
#include "support/RecordingStyleManager.hpp"

namespace pocketforge::styling {
namespace {

using platform::ui::styles::Colour;
using platform::ui::styles::IStyleManager;
using platform::ui::styles::ModuleSandbox;
using platform::ui::styles::StyleValue;
using test_support::RecordingStyleManager;

constexpr const char* buttonKey = "platform.ui.Button";
constexpr const char* tabInactiveKey =
    "pocketforge.lobby.AndroidFormView platform.ui.Button.TabButtonInactive";
constexpr const char* listRendererKey = "pocketforge.lobby.DefaultListRenderer";

// Sums the property names recorded under each key. Repeats count, so a second application of the
// same table doubles the result.
std::size_t namesIn(const StyleModule& module) {
    std::size_t names = 0;
    for (const auto& [key, list] : module.overrideMap()) {
        names += list.size();
    }
    return names;
}

std::set<std::string> keysOf(const StyleTable& table) {
    std::set<std::string> keys;
    for (const auto& row : table) {
        keys.insert(row.key);
    }
    return keys;
}

// Works from the two class tables alone, so the answer does not depend on what a test has applied
// or unloaded. std::set_intersection needs sorted input, which the sets from keysOf provide.
std::set<std::string> sharedKeys() {
    const auto base = keysOf(styling::classTable());
    const auto brand = keysOf(pocketforge::branding::branding::classTable());
    std::set<std::string> shared;
    std::set_intersection(base.begin(), base.end(), brand.begin(), brand.end(),
                          std::inserter(shared, shared.end()));
    return shared;
}

std::string colourAt(const RecordingStyleManager& manager, const std::string& key,
                     const std::string& property) {
    // A null from local becomes "none". Not limited to colours: a fontSize of 24 comes back as
    // "24".
    const StyleValue* value = manager.local(key, property);
    return value ? platform::ui::styles::describe(*value) : "none";
}

// Where in the log "rebuild root" stands, counted in "set" lines before it.
std::vector<std::size_t> rebuildsAfterSets(const std::vector<std::string>& log) {
    // Two "set " lines, a rebuild, one more "set " line and a second rebuild give {2, 3}: the
    // count is not restarted at a rebuild.
    std::vector<std::size_t> at;
    std::size_t sets = 0;
    for (const auto& line : log) {
        sets += line.starts_with("set ") ? 1 : 0;
        if (line == "rebuild root") {
            at.push_back(sets);
        }
    }
    return at;
}

class StyleModuleTest : public ::testing::Test {
protected:
    // The top-level manager is static state shared between tests, so it is cleared here even when
    // a test stops early at a failed ASSERT.
    ~StyleModuleTest() override { IStyleManager::setTopLevel(nullptr); }

    std::shared_ptr<RecordingStyleManager> manager = std::make_shared<RecordingStyleManager>();
};

TEST_F(StyleModuleTest, TheBaseThemeOnAnEmptyManagerCreatesEveryDeclaration) {
    styling base;
    base.setStyleDeclarations(manager);

    EXPECT_EQ(manager->count("create "), 130U);
    EXPECT_EQ(manager->count("set "), 675U);
    EXPECT_EQ(manager->declarationCount(), 130U);
    EXPECT_EQ(base.selectors().size(), 130U);
    EXPECT_EQ(base.overrideMap().size(), 130U);
    EXPECT_EQ(namesIn(base), 675U);
    EXPECT_TRUE(base.unloadGlobal());
    // Selectors 1 to 3 carry 8 settings; the root is rebuilt before [application] is styled.
    EXPECT_EQ(rebuildsAfterSets(manager->log), std::vector<std::size_t>{8});
    const auto rebuild = std::find(manager->log.begin(), manager->log.end(), "rebuild root");
    EXPECT_EQ(*(rebuild + 1), "create platform.ui.Application");
    EXPECT_EQ(platform::ui::styles::describe(*manager->inherited("fontFamily")), "\"Droid Sans\"");
    // Creation order is table order.
    EXPECT_EQ(base.selectors().front(), "global");
    EXPECT_EQ(base.selectors().back(), "pocketforge.lobby.LinkLabelDisplay");
}

TEST_F(StyleModuleTest, TheBrandLayerAfterTheBaseThemeFindsTheSharedDeclarations) {
    styling base;
    base.setStyleDeclarations(manager);
    manager->log.clear();
    pocketforge::branding::branding brand;
    brand.setStyleDeclarations(manager);

    EXPECT_EQ(sharedKeys().size(), 22U);
    // Of the brand table's 66 keys, 22 are already declared by the base theme and 44 are new.
    // selectors lists the created ones, overrideMap all 66, and the manager ends at 130 + 44 =
    // 174.
    EXPECT_EQ(manager->count("create "), 44U);
    EXPECT_EQ(brand.selectors().size(), 44U);
    for (const auto& key : brand.selectors()) {
        EXPECT_FALSE(sharedKeys().contains(key)) << key;
    }
    EXPECT_EQ(brand.overrideMap().size(), 66U);
    EXPECT_EQ(namesIn(brand), 185U);
    EXPECT_EQ(manager->declarationCount(), 174U);
    // Selectors 1 to 6 carry 12 settings.
    EXPECT_EQ(rebuildsAfterSets(manager->log), std::vector<std::size_t>{12});
    // On the button both layers stay visible: the brand's chromeColor sits beside the base theme's
    // gradientStart. On the inactive tab both set gradientStart, and the later 0x493246 replaces
    // 0x246FCA.
    EXPECT_EQ(colourAt(*manager, buttonKey, "chromeColor"), "0x424242");
    EXPECT_EQ(colourAt(*manager, buttonKey, "gradientStart"), "0xE8E8E8");
    EXPECT_EQ(colourAt(*manager, tabInactiveKey, "gradientStart"), "0x493246");
}

TEST_F(StyleModuleTest, UnloadingTheBrandLayerClearsItsPropertiesAndRestoresNothing) {
    styling base;
    base.setStyleDeclarations(manager);
    pocketforge::branding::branding brand;
    brand.setStyleDeclarations(manager);
    manager->log.clear();
    brand.unload();

    // All 185 names are cleared, those on shared declarations included, but only the 44
    // declarations this module created are removed: 174 - 44 = 130.
    EXPECT_EQ(manager->count("clear "), 185U);
    EXPECT_EQ(manager->count("remove "), 44U);
    // Removed without an immediate restyle.
    EXPECT_TRUE(std::none_of(manager->log.begin(), manager->log.end(),
                             [](const std::string& line) { return line.ends_with(" restyle"); }));
    EXPECT_EQ(manager->log.back(), "rebuild root");
    EXPECT_EQ(manager->count("rebuild root"), 1U);
    EXPECT_EQ(manager->declarationCount(), 130U);
    // The base theme's face stays; what both set is gone, what only the brand added is gone.
    EXPECT_EQ(colourAt(*manager, buttonKey, "gradientStart"), "0xE8E8E8");
    EXPECT_EQ(colourAt(*manager, buttonKey, "chromeColor"), "none");
    // The base theme had put 0x246FCA here before the brand layer overwrote it. Unload brings no
    // earlier value back, so the result is "none"; fontSize, which the brand does not set,
    // survives.
    EXPECT_EQ(colourAt(*manager, tabInactiveKey, "gradientStart"), "none");
    EXPECT_EQ(colourAt(*manager, tabInactiveKey, "color"), "none");
    EXPECT_EQ(colourAt(*manager, tabInactiveKey, "fontSize"), "24");
    EXPECT_EQ(colourAt(*manager, listRendererKey, "Seperator"), "none");
    EXPECT_EQ(manager->inherited("modalTransparencyColor"), nullptr);
    EXPECT_NE(manager->inherited("fontFamily"), nullptr);
    EXPECT_TRUE(brand.selectors().empty());
    EXPECT_TRUE(brand.overrideMap().empty());
}

TEST_F(StyleModuleTest, UnloadingTheBaseThemeFirstLeavesTheBrandLayerOnlyItsOwnDeclarations) {
    styling base;
    base.setStyleDeclarations(manager);
    pocketforge::branding::branding brand;
    brand.setStyleDeclarations(manager);
    // The base theme created the 22 shared declarations, so its unload removes them although the
    // brand layer has styled them too: 174 - 130 = 44.
    base.unload();
    EXPECT_EQ(manager->declarationCount(), 44U);
    for (const auto& key : sharedKeys()) {
        EXPECT_EQ(manager->declaration(key), nullptr) << key;
    }
    manager->log.clear();
    brand.unload();

    // The 22 shared keys are skipped: only the brand's own 44 declarations get their 78 clears.
    std::size_t ownNames = 0;
    for (const auto& key : brand.table()) {
        // Names on shared keys are left out because their declarations no longer exist: 185
        // recorded names less 107 on shared keys give 78.
        if (!sharedKeys().contains(key.key)) {
            ownNames += key.settings.size();
        }
    }
    EXPECT_EQ(manager->count("clear "), ownNames);
    EXPECT_EQ(manager->count("remove "), 44U);
    EXPECT_EQ(manager->declarationCount(), 0U);
}

TEST_F(StyleModuleTest, TheBaseThemeAfterTheBrandLayerReplacesTheValuesBothSet) {
    pocketforge::branding::branding brand;
    brand.setStyleDeclarations(manager);
    EXPECT_EQ(manager->declarationCount(), 66U);
    EXPECT_EQ(manager->local(tabInactiveKey, "fontSize"), nullptr);
    styling base;
    base.setStyleDeclarations(manager);

    // In this order the brand layer owns the shared keys, so the base theme creates only 130 - 22
    // = 108. Its gradientStart still wins, as the last value written stays.
    EXPECT_EQ(base.selectors().size(), 108U);
    EXPECT_EQ(manager->declarationCount(), 174U);
    EXPECT_EQ(colourAt(*manager, tabInactiveKey, "gradientStart"), "0x246FCA");
    EXPECT_EQ(colourAt(*manager, buttonKey, "chromeColor"), "0x424242");
}

TEST_F(StyleModuleTest, WithoutAManagerTheTopLevelOneIsStyledAndUnloaded) {
    IStyleManager::setTopLevel(manager);
    styling base;
    base.setStyleDeclarations(nullptr);
    EXPECT_EQ(base.styleManager(), manager);
    EXPECT_EQ(manager->declarationCount(), 130U);
    // Clearing the top-level manager before the unload shows that the module works on the manager
    // it took when applied and does not look it up again.
    IStyleManager::setTopLevel(nullptr);
    base.unload();
    EXPECT_EQ(manager->declarationCount(), 0U);
}

TEST_F(StyleModuleTest, ASecondApplicationRecordsTwiceAndOneUnloadUndoesBoth) {
    pocketforge::branding::branding brand;
    brand.setStyleDeclarations(manager);
    brand.setStyleDeclarations(manager);
    // The second pass finds the keys declared and creates nothing, yet records its names again: 2
    // x 185 = 370. Unload then clears each name twice but removes a declaration once.
    EXPECT_EQ(manager->count("create "), 66U);
    EXPECT_EQ(brand.selectors().size(), 66U);
    EXPECT_EQ(namesIn(brand), 370U);
    EXPECT_EQ(manager->count("rebuild root"), 2U);
    manager->log.clear();
    brand.unload();
    EXPECT_EQ(manager->count("clear "), 370U);
    EXPECT_EQ(manager->count("remove "), 66U);
    EXPECT_EQ(manager->count("rebuild root"), 1U);
}

TEST_F(StyleModuleTest, AnUnloadBeforeAnyApplicationDoesNothing) {
    styling base;
    base.unload();
    base.unload();
    EXPECT_TRUE(manager->log.empty());
    EXPECT_FALSE(base.unloadGlobal());
}

TEST_F(StyleModuleTest, AModuleKeepsItsManagerAliveUntilItsUnload) {
    styling base;
    std::weak_ptr<RecordingStyleManager> watched = manager;
    base.setStyleDeclarations(manager);
    // Drops the fixture's own pointer, which leaves the module's as the last one. The weak pointer
    // does not own, so it expires once unload lets go.
    manager.reset();
    ASSERT_FALSE(watched.expired());
    base.unload();
    EXPECT_TRUE(watched.expired());
}

TEST_F(StyleModuleTest, TheClassGrantsItsLoaderAloneWhenLoadedOutsideTheApplicationSandbox) {
    const struct {
        const char* type;
        std::vector<std::string> granted;
    } cases[] = {{"application", {}},
                 {"remote", {"app://lobby"}},
                 {"localWithFile", {"app://lobby"}},
                 {"localTrusted", {"app://lobby"}}};
    for (const auto& c : cases) {
        ModuleSandbox sandbox(c.type, "app://lobby");
        StyleModule::initialiseClass(sandbox);
        EXPECT_EQ(sandbox.allowedDomains(), c.granted) << c.type;
        // Holds for the application row too, where nothing was granted: the loader's own domain
        // passes without an entry in allowedDomains.
        EXPECT_TRUE(sandbox.allows("app://lobby")) << c.type;
        EXPECT_FALSE(sandbox.allows("https://elsewhere.example")) << c.type;
    }
}

}  // namespace
}  // namespace pocketforge::styling
