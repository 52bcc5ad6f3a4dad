/*
 * Checks that LobbyStyles puts two style modules on a manager and takes them off again, with both
 * modules built straight from their factories. Each test hands package() results to LobbyStyles,
 * opens it on a RecordingStyleManager, then inspects the manager's declaration count, its log or
 * the LobbyLook read from it. The manager is shared by pointer and outlives the styles, so what is
 * left after closing can still be counted. The last test goes one step further and rasterises the
 * bars made from the look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "branding/branding.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/FontconfigLeaks.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PngWriter.hpp"
#include "platform/render/Rasteriser.hpp"
#include "sim/styles/LobbyLook.hpp"
#include "sim/styles/LobbyStyles.hpp"
#include "styling/StyleModuleFactory.hpp"
#include "styling/styling.hpp"
#include "support/ErrorText.hpp"
#include "support/RecordingStyleManager.hpp"

namespace sim::styles {
namespace {

using platform::ui::styles::ModuleSandbox;
using test_support::RecordingStyleManager;

// Both the sandboxes and LobbyStyles get this same string. The sandbox test depends on the match:
// one other domain is enough to turn open() into a refusal.
constexpr const char* lobbyDomain = "app://pocket-parlour";

// The two modules as their packages hand them out, loaded into `sandboxType`.
LobbyStyles::Package package(bool base, const char* sandboxType = "application") {
    // Held by the interface because the two branches make different template instantiations. Every
    // call builds a new factory and a new sandbox, so two packages never share either.
    std::shared_ptr<platform::ui::styles::IStyleModuleFactory> factory;
    if (base) {
        factory = std::make_shared<pocketforge::styling::StyleModuleFactory<pocketforge::styling::styling>>();
    } else {
        factory =
            std::make_shared<pocketforge::styling::StyleModuleFactory<pocketforge::branding::branding>>();
    }
    return {factory, std::make_shared<ModuleSandbox>(sandboxType, lobbyDomain)};
}

TEST(LobbyStylesTest, OpeningAppliesTheBaseThemeThenTheBrandLayerAndClosingWithdrawsBoth) {
    auto manager = std::make_shared<RecordingStyleManager>();
    LobbyStyles styles(package(true), package(false), lobbyDomain);
    styles.open(manager);
    EXPECT_TRUE(styles.isOpen());
    // Counts distinct selectors. The tables in PartTables.hpp hold 130 and 66, and 22 selectors
    // stand in both, so 130 + 66 - 22 = 174. A row added to one table moves this number only if
    // the other lacks its selector.
    EXPECT_EQ(manager->declarationCount(), 174U);
    // The brand's colour over the base theme's on the plain button.
    const LobbyLook look = LobbyLook::read(*manager);
    EXPECT_EQ(look.button, 0x424242U);
    EXPECT_EQ(look.actionBar, 0x2A2A2AU);
    EXPECT_EQ(look.positive, 0xDF2FE0U);
    EXPECT_EQ(look.positiveText, 0xFFFFFFU);
    // The panel, text and font values occur in the base theme's table only, so they show that
    // settings the brand layer does not name stay in force.
    EXPECT_EQ(look.panel, 0xECECECU);
    EXPECT_EQ(look.text, 0x222222U);
    EXPECT_EQ(look.fontFamily, "Droid Sans");
    // ASSERT rather than EXPECT, as the next line dereferences the logo; the size check below
    // guards the tab indices 0 and 4 in the same way.
    ASSERT_NE(look.logo, nullptr);
    EXPECT_EQ(look.logo->width(), 240);
    ASSERT_EQ(look.tabs.size(), 5U);
    EXPECT_EQ(look.tabs[0].label, "Games");
    EXPECT_NE(look.tabs[4].down, nullptr);

    styles.close();
    EXPECT_FALSE(styles.isOpen());
    EXPECT_EQ(manager->declarationCount(), 0U);
    // Reading a look from an empty manager has to work as well: it yields a null logo and no tabs.
    const LobbyLook plain = LobbyLook::read(*manager);
    EXPECT_EQ(plain.logo, nullptr);
    EXPECT_TRUE(plain.tabs.empty());

    // Opened again, fresh instances apply the same.
    styles.open(manager);
    EXPECT_EQ(manager->declarationCount(), 174U);
}

TEST(LobbyStylesTest, TheBrandLayerIsWithdrawnBeforeTheBaseTheme) {
    auto manager = std::make_shared<RecordingStyleManager>();
    {
        LobbyStyles styles(package(true), package(false), lobbyDomain);
        styles.open(manager);
        // Drops what opening logged, so the log then holds only what the destructor causes at the
        // end of the block. No close() is called here: destruction alone must withdraw everything.
        manager->log.clear();
    }
    // The brand's own declaration goes first, the base theme's last.
    const auto first = std::find_if(manager->log.begin(), manager->log.end(),
                                    [](const std::string& line) { return line.starts_with("remove "); });
    ASSERT_NE(first, manager->log.end());
    // In the brand table `global` stands ahead of this selector, but the base theme has `global`
    // too. This is the first selector that the brand layer alone declares.
    EXPECT_EQ(*first, "remove pocketforge.lobby.AndroidView #loader");
    EXPECT_EQ(manager->declarationCount(), 0U);
}

TEST(LobbyStylesTest, AModuleLoadedOutsideTheSandboxIsCalledOnlyByItsLoader) {
    auto manager = std::make_shared<RecordingStyleManager>();
    // With "remote" in place of "application" the domains count: here sandbox and caller both
    // carry lobbyDomain, so opening goes through.
    LobbyStyles allowed(package(true, "remote"), package(false, "remote"), lobbyDomain);
    allowed.open(manager);
    allowed.close();

    LobbyStyles stranger(package(true, "remote"), package(false), "https://elsewhere.example");
    EXPECT_EQ(test_support::errorText([&] { stranger.open(manager); }),
              "the base theme does not let https://elsewhere.example call into it");
    // The refusal must come before anything is applied; a half-opened style set would leave
    // declarations behind.
    EXPECT_EQ(manager->declarationCount(), 0U);
}

// The choice's bars drawn from the styles, written beside the test to look at.
TEST(LobbyStylesTest, TheChoiceBarsShowTheLogoAndTheTabIcons) {
    auto manager = std::make_shared<RecordingStyleManager>();
    LobbyStyles styles(package(true), package(false), lobbyDomain);
    styles.open(manager);
    const LobbyLook look = LobbyLook::read(*manager);

    auto engine = std::make_shared<platform::render::PangoTextEngine>();
    // Installed through a static call, so the engine is in place before the bars and their text
    // are built, and it stays until the install(nullptr) below.
    platform::display::TextEngine::install(engine);
    auto root = platform::display::Sprite::create();
    root->addChild(makeActionBar(look, 800, "Pocket Parlour"));
    auto tabs = makeTabBar(look, 800, 0);
    tabs->setY(400);
    root->addChild(tabs);
    // The look's colours have no alpha byte, so an opaque one is added: 0xF9F9F9 becomes
    // 0xFFF9F9F9. The getPixel() checks below compare without it.
    platform::display::BitmapData picture(800, 480, false, 0xFF000000 | look.viewBackground);
    platform::render::Rasteriser(engine->painter()).draw(*root, picture);
    platform::display::TextEngine::install(nullptr);
    platform::render::PngWriter::write(picture, "lobby_bars.png");

    // The action bar's colour, and the logo's magenta at its place.
    EXPECT_EQ(picture.getPixel(600, 20), 0x2A2A2AU);
    // Samples x = 136, y = 14. Red is taken by shifting 16 bits and blue by masking the low byte,
    // so 0xDF2FE0 would give 0xDF and 0xE0, both above the bound of 0xA0.
    const std::uint32_t logo = picture.getPixel(16 + 120, 8 + 6);
    EXPECT_GT((logo >> 16) & 0xFF, 0xA0U);
    EXPECT_GT(logo & 0xFF, 0xA0U);
    EXPECT_EQ(picture.getPixel(400, 300), look.viewBackground);
    EXPECT_EQ(picture.getPixel(2, 478), 0x2A2A2AU);
}

}  // namespace
}  // namespace sim::styles
