/*
 * Covers the path from a selector to a style value. A Selector turns its chain of elements into a
 * text key, and the StyleManager stores declarations under that key. Local values are set on a
 * declaration and read through it or through its manager. Inherited values are a copy of the
 * global declaration taken at each rebuild, and a declaration tells its manager of changes only
 * while it is registered there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/styles/Selector.hpp"
#include "platform/ui/styles/StyleManager.hpp"

namespace platform::ui::styles {
namespace {

using Kind = Selector::ConditionKind;

// Each element is a type name followed by its conditions, marked "." for a style class, "#" for an
// id and ":" for a pseudo state. An empty type name adds nothing to the key, while "*" is kept, so
// " #List" and " *#List" are different keys.
TEST(SelectorTest, KeysJoinTheElementsByOneBlankWithTheirConditionsInOrder) {
    const struct {
        std::vector<Selector::Element> chain;
        const char* key;
    } cases[] = {
        {{{"global", {}}}, "global"},
        {{{"a.B", {}}}, "a.B"},
        {{{"a.B", {{Kind::styleClass, "Positive"}, {Kind::pseudo, "down"}}}}, "a.B.Positive:down"},
        {{{"a.Browser", {}}, {"", {{Kind::id, "List"}}}}, "a.Browser #List"},
        {{{"a.Browser", {}}, {"*", {{Kind::id, "List"}}}, {"p.Bar", {}}}, "a.Browser *#List p.Bar"},
        {{{"", {{Kind::styleClass, "x"}, {Kind::id, "y"}, {Kind::pseudo, "z"}}}}, ".x#y:z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Selector(c.chain).key(), c.key);
    }
    EXPECT_TRUE(Selector::global().isGlobal());
    // A condition makes even the "global" element an ordinary selector.
    EXPECT_FALSE(Selector({{"global", {{Kind::styleClass, "x"}}}}).isGlobal());
    EXPECT_THROW(Selector({}), std::invalid_argument);
}

TEST(StyleManagerTest, DeclarationsAreKeptByKeyAndTheirLocalValuesReplacedAndCleared) {
    StyleManager manager;
    const Selector button({{"p.Button", {{Kind::styleClass, "Positive"}}}});
    auto made = manager.createDeclaration(button);
    EXPECT_EQ(manager.declaration("p.Button.Positive"), made);
    // The lookup matches the whole key and does not fall back between "p.Button.Positive" and
    // "p.Button".
    EXPECT_EQ(manager.declaration("p.Button"), nullptr);

    made->setLocal("chromeColor", Colour{0x424242});
    made->setLocal("chromeColor", Colour{0xDF2FE0});
    // Names are case-sensitive, so this is a second value beside "chromeColor", and it is the one
    // left after the clearing below.
    made->setLocal("ChromeColor", 1.0);
    EXPECT_EQ(describe(*manager.local("p.Button.Positive", "chromeColor")), "0xDF2FE0");
    EXPECT_EQ(describe(*made->local("ChromeColor")), "1");
    made->clearLocal("chromeColor");
    // Clearing a value that is already gone has no effect.
    made->clearLocal("chromeColor");
    EXPECT_EQ(made->local("chromeColor"), nullptr);
    EXPECT_EQ(made->locals().size(), 1U);

    // A second creation under the same key takes the place of the first.
    auto again = manager.createDeclaration(button);
    EXPECT_EQ(manager.declaration("p.Button.Positive"), again);
    // One entry under the key, so the new declaration replaced the old one, although `made` still
    // keeps that object alive.
    EXPECT_EQ(manager.declarationCount(), 1U);
}

TEST(StyleManagerTest, TheInheritedRootIsTheGlobalDeclarationAsOfTheLastRebuild) {
    StyleManager manager;
    auto global = manager.createDeclaration(Selector::global());
    global->setLocal("fontFamily", std::string("Droid Sans"));
    // Setting a value on the global declaration is not enough: it is inherited only after a
    // rebuild.
    EXPECT_EQ(manager.inherited("fontFamily"), nullptr);
    manager.rebuildInheritedRoot();
    EXPECT_EQ(describe(*manager.inherited("fontFamily")), "\"Droid Sans\"");
    global->clearLocal("fontFamily");
    // The value was cleared at its source, but the inherited copy holds until the next rebuild.
    EXPECT_NE(manager.inherited("fontFamily"), nullptr);
    manager.removeDeclaration("global", false);
    // With no global declaration left, the rebuild has to give an empty root.
    manager.rebuildInheritedRoot();
    EXPECT_EQ(manager.inherited("fontFamily"), nullptr);
}

TEST(StyleManagerTest, ARemovedDeclarationOrOneOfAManagerThatIsGoneTellsNoOne) {
    auto manager = std::make_unique<StyleManager>();
    auto kept = manager->createDeclaration(Selector(std::vector<Selector::Element>{{"p.View", {}}}));
    auto removed = manager->createDeclaration(Selector(std::vector<Selector::Element>{{"p.Image", {}}}));
    // Read after both creations, so that only what follows is measured.
    const auto before = manager->restyles();
    removed->setLocal("alpha", 0.0);
    EXPECT_EQ(manager->restyles(), before + 1);
    manager->removeDeclaration("p.Image", false);
    // Passing false removes the declaration without a restyle. The count then also stays the same
    // when the removed declaration is changed.
    EXPECT_EQ(manager->restyles(), before + 1);
    removed->setLocal("alpha", 1.0);
    EXPECT_EQ(manager->restyles(), before + 1);
    // The key is already gone, so this must be accepted as a removal of nothing.
    manager->removeDeclaration("p.Image", true);
    manager.reset();
    kept->setLocal("alpha", 1.0);  // would reach a destroyed manager
    // The declaration owns its values, so setting one still works without a manager.
    EXPECT_EQ(describe(*kept->local("alpha")), "1");
}

TEST(StyleManagerTest, TheTopLevelManagerIsOneUntilAnotherIsInstalled) {
    const auto first = IStyleManager::topLevel();
    EXPECT_EQ(IStyleManager::topLevel(), first);
    auto mine = std::make_shared<StyleManager>();
    IStyleManager::setTopLevel(mine);
    EXPECT_EQ(IStyleManager::topLevel(), mine);
    // Takes the test's manager out of the process-wide slot. The next call must supply a manager
    // again, never null.
    IStyleManager::setTopLevel(nullptr);
    EXPECT_NE(IStyleManager::topLevel(), mine);
    EXPECT_NE(IStyleManager::topLevel(), nullptr);
}

}  // namespace
}  // namespace platform::ui::styles
