#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "artpackages/ArtPackageClasses.hpp"
#include "games/interfaces/IVersionInformation.hpp"
#include "platform/art/ArtLibrary.hpp"
#include "platform/art/ClassRegistry.hpp"
#include "platform/art/PackageReader.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextEngine.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/Rasteriser.hpp"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps its configuration for the life of the process; the leak checker is told to look
// past exactly that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

namespace fs = std::filesystem;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

const std::vector<std::string> kPackages = {
    "silverdeal_cards",        "silverdeal_skin",     "silverdeal_chips",  "silverdeal_console",
    "silverdeal_options",      "silverdeal_paytable", "tutorial",          "silverdeal_practice",
    "silverdeal_splashscreen", "silverdeal_skinlang", "silverdeal_sounds",
};

// The generator run once into a folder of the suite's own, every package loaded through the art
// library with the version-record classes registered, as a module loads them.
class BlackjackArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ =
            new fs::path(fs::temp_directory_path() / ("pp_blackjack_art_" + std::to_string(::getpid())));
        fs::remove_all(*folder_);
        const std::string command = std::string(PP_BLACKJACK_ART_TOOL) + " '" + folder_->string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        classes_ = new platform::art::ClassRegistry;
        brx::corvid::artpackages::registerArtPackageClasses(*classes_);
        library_ = new platform::art::ArtLibrary(*classes_);
        for (const std::string& name : kPackages) {
            library_->load(*folder_ / (name + ".art.xml"));
        }
    }
    static void TearDownTestSuite() {
        delete library_;
        delete classes_;
        fs::remove_all(*folder_);
        delete folder_;
    }
    void SetUp() override { platform::display::TextEngine::install(engine_); }
    void TearDown() override { platform::display::TextEngine::install(nullptr); }

    static std::shared_ptr<platform::art::ArtPackage> package(const std::string& name) {
        for (const auto& loaded : library_->packages()) {
            if (loaded->name() == name) {
                return loaded;
            }
        }
        ADD_FAILURE() << "no package " << name;
        return nullptr;
    }
    static std::shared_ptr<DisplayObject> make(const std::string& className) {
        return library_->createInstance(className);
    }
    static std::shared_ptr<MovieClip> clip(const std::string& className) {
        auto made = std::dynamic_pointer_cast<MovieClip>(make(className));
        EXPECT_NE(made, nullptr) << className << " is no clip";
        return made;
    }
    // The text field "label" inside the child `name` of `node`, or null.
    static std::shared_ptr<TextField> labelIn(const DisplayObject& node, const std::string& name) {
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(&node);
        const auto holder =
            container ? std::dynamic_pointer_cast<DisplayObjectContainer>(container->getChildByName(name))
                      : nullptr;
        return holder ? std::dynamic_pointer_cast<TextField>(holder->getChildByName("label")) : nullptr;
    }

    static fs::path* folder_;
    static platform::art::ClassRegistry* classes_;
    static platform::art::ArtLibrary* library_;
    std::shared_ptr<platform::render::PangoTextEngine> engine_ =
        std::make_shared<platform::render::PangoTextEngine>();
};

fs::path* BlackjackArtTest::folder_ = nullptr;
platform::art::ClassRegistry* BlackjackArtTest::classes_ = nullptr;
platform::art::ArtLibrary* BlackjackArtTest::library_ = nullptr;

TEST_F(BlackjackArtTest, EveryExportedSymbolOfEveryPackageMakesANode) {
    ASSERT_EQ(library_->packages().size(), kPackages.size());
    for (const auto& loaded : library_->packages()) {
        EXPECT_TRUE(loaded->warnings().empty()) << loaded->name();
        const auto model = platform::art::PackageReader::readFile(*folder_ / (loaded->name() + ".art.xml"));
        for (const auto& symbol : model.symbols) {
            using Kind = platform::art::SymbolModel::Kind;
            if (symbol.exportName.empty() || symbol.kind() == Kind::sound) {
                continue;
            }
            EXPECT_NE(loaded->createInstance(symbol.exportName), nullptr)
                << loaded->name() << " " << symbol.id;
        }
        EXPECT_NE(loaded->createRoot(), nullptr) << loaded->name();
    }
}

// The class names the game asks the asset registry for, each from the package that the
// configuration declares it in.
TEST_F(BlackjackArtTest, EachPackageExportsTheSymbolsTheGameAsksFor) {
    std::map<std::string, std::vector<std::string>> wanted = {
        {"silverdeal_cards", {"CardBackDaisy"}},
        {"silverdeal_skin",
         {"BackGround", "Table", "MinMaxMov", "Scores", "Push", "PlayerWins", "DealerWins", "Insurance",
          "MaxBetReached", "Arrow"}},
        {"silverdeal_chips", {"ChipSelector", "ChipPlaque"}},
        {"silverdeal_console",
         {"btn_Deal", "btn_Hit", "btn_Stand", "btn_Double", "btn_Split", "btn_Ins", "btn_InsNo", "btn_Clear",
          "btn_Rebet", "btn_Paytable", "BalanceArea"}},
        {"silverdeal_options",
         {"OptionsPage", "OptionsHeading", "CheckBox", "ResponsibleGaming", "LobbyButton", "BankingButton",
          "PlayForRealButton"}},
        {"silverdeal_paytable", {"Paytable", "Pagination"}},
        {"tutorial", {"TutorialOverlay", "TutorialClose"}},
        {"silverdeal_practice", {"PracticePlayButton"}},
        {"silverdeal_skinlang",
         {"Gold0", "Gold9", "GoldA", "GoldLowerA", "GoldFullStop", "GoldComma", "GoldDollar", "GoldEuro",
          "GoldPound", "GoldSpace"}},
    };
    for (int id = 0; id < 52; ++id) {
        wanted["silverdeal_cards"].push_back("Card" + std::to_string(id));
    }
    for (const char* prefix : {"Chip", "USD_Chip", "EUR_Chip", "GBP_Chip"}) {
        for (int value : {100, 500, 1000, 2500, 5000, 10000, 50000}) {
            wanted["silverdeal_chips"].push_back(prefix + std::to_string(value));
        }
    }
    for (const auto& [name, classNames] : wanted) {
        const auto loaded = package(name);
        ASSERT_NE(loaded, nullptr);
        for (const std::string& className : classNames) {
            EXPECT_TRUE(loaded->hasDefinition(className)) << name << " lacks " << className;
        }
    }
    // Chips are bitmaps (the piles draw them), the rest clips (the registry makes them as clips).
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::Bitmap>(make("USD_Chip2500")), nullptr);
    for (const char* className : {"Card7", "Table", "MinMaxMov", "btn_Deal", "ChipSelector", "ChipPlaque",
                                  "BalanceArea", "TutorialOverlay", "PracticePlayButton", "CheckBox"}) {
        clip(className);
    }
}

TEST_F(BlackjackArtTest, ButtonsCarryTheFourStateFramesAndTheirLabelOnEach) {
    struct Case {
        std::string button;
        std::string label;
    };
    std::vector<Case> cases;
    for (const char* id :
         {"btn_Deal", "btn_Hit", "btn_Stand", "btn_Double", "btn_Split", "btn_Ins", "btn_InsNo", "btn_Clear",
          "btn_Rebet", "LobbyButton", "BankingButton", "PlayForRealButton"}) {
        cases.push_back({id, "labelContainer"});
    }
    cases.push_back({"PracticePlayButton", "txt_RealMoney"});
    for (const Case& c : cases) {
        const auto button = clip(c.button);
        ASSERT_NE(button, nullptr);
        for (const char* frame : {"Active", "Inactive", "Depressed", "Hidden"}) {
            ASSERT_TRUE(button->hasLabel(frame)) << c.button << " " << frame;
            button->gotoAndStop(frame);
            const auto label = labelIn(*button, c.label);
            ASSERT_NE(label, nullptr) << c.button << " " << frame;
            EXPECT_EQ(label->parent()->visible(), std::string(frame) != "Hidden") << c.button << " " << frame;
        }
        // A pressed button shows a different face from a resting one.
        button->gotoAndStop("Active");
        const auto resting = button->getChildAt(0);
        button->gotoAndStop("Depressed");
        EXPECT_NE(button->getChildAt(0), resting) << c.button;
    }
}

TEST_F(BlackjackArtTest, ScoresShowEachTotalOnItsNumberedOrLabelledFrame) {
    const auto scores = clip("Scores");
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->numChildren(), 0);  // it rests on a first frame that shows nothing
    auto shown = [&]() {
        for (const auto& child : scores->children()) {
            if (auto field = std::dynamic_pointer_cast<TextField>(child)) {
                return field->text();
            }
        }
        return std::string("(no text)");
    };
    // Frame = code + 2; a hard total t has code t - 1.
    for (int total = 2; total <= 21; ++total) {
        scores->gotoAndStop(total + 1);
        EXPECT_EQ(shown(), std::to_string(total));
    }
    const std::vector<std::pair<std::string, std::string>> labelled = {{"Sc_BJ", "Blackjack"},
                                                                       {"Sc_Bust", "Bust"},
                                                                       {"Sc_Soft12", "Soft 12"},
                                                                       {"Sc_Soft17", "Soft 17"},
                                                                       {"Sc_Soft21", "Soft 21"}};
    for (const auto& [label, text] : labelled) {
        scores->gotoAndStop(label);
        EXPECT_EQ(shown(), text) << label;
    }
    // The labels sit on the frames their codes number, so both ways of going there agree.
    scores->gotoAndStop("Sc_Bust");
    EXPECT_EQ(scores->currentFrame(), 22 + 2);
    scores->gotoAndStop("Sc_Soft17");
    EXPECT_EQ(scores->currentFrame(), 28 + 2);
}

TEST_F(BlackjackArtTest, WidgetsFindTheNamedChildrenTheyWriteInto) {
    const struct {
        const char* symbol;
        std::vector<std::string> path;  // children by name, the last one a text field when marked "*"
    } cases[] = {
        {"MinMaxMov", {"*minVal"}},     {"MinMaxMov", {"*maxVal"}},
        {"ChipPlaque", {"*value"}},     {"ChipPlaque", {"back"}},
        {"ChipSelector", {"chippos1"}}, {"ChipSelector", {"chippos2"}},
        {"ChipSelector", {"chippos3"}}, {"ChipSelector", {"dec_chip"}},
        {"ChipSelector", {"inc_chip"}}, {"BalanceArea", {"txt_Balance", "*label"}},
        {"BalanceArea", {"numClip"}},   {"ResponsibleGaming", {"txt_ResponsibleGaming", "*label"}},
        {"OptionsHeading", {"*label"}}, {"CheckBox", {"txt_Label", "*label"}},
    };
    for (const auto& c : cases) {
        std::shared_ptr<DisplayObject> node = make(c.symbol);
        std::string where = c.symbol;
        for (std::string name : c.path) {
            const bool field = name[0] == '*';
            if (field) {
                name.erase(0, 1);
            }
            where += "/" + name;
            auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node);
            ASSERT_NE(container, nullptr) << where;
            node = container->getChildByName(name);
            ASSERT_NE(node, nullptr) << where;
            if (field) {
                EXPECT_NE(std::dynamic_pointer_cast<TextField>(node), nullptr)
                    << where << " is no text field";
            }
        }
    }
    const auto checkBox = clip("CheckBox");
    EXPECT_TRUE(checkBox->hasLabel("Active"));
    EXPECT_TRUE(checkBox->hasLabel("Inactive"));
    const auto pagination = clip("Pagination");
    EXPECT_TRUE(pagination->hasLabel("Options"));
    EXPECT_TRUE(pagination->hasLabel("Paytable"));
}

TEST_F(BlackjackArtTest, VersionedPackagesCarryTheirRecordAfterTheFirstFrame) {
    for (const char* name : {"silverdeal_cards", "silverdeal_skin", "silverdeal_sounds", "tutorial"}) {
        const auto loaded = package(name);
        ASSERT_NE(loaded, nullptr);
        const auto root = loaded->createRoot();
        const auto* versioned =
            dynamic_cast<const brx::corvid::games::interfaces::IVersionInformation*>(root.get());
        ASSERT_NE(versioned, nullptr) << name;
        ASSERT_TRUE(versioned->versionInformation().has_value()) << name;
        EXPECT_EQ(versioned->versionInformation()->child("version").text(), loaded->version()) << name;
    }
}

std::uint32_t little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

TEST_F(BlackjackArtTest, SoundsAreListedForTheHostAndArePlayableWaves) {
    const auto sounds = package("silverdeal_sounds");
    ASSERT_NE(sounds, nullptr);
    const std::vector<std::string> ids = {
        "SND_CardDeal", "SND_Background", "SND_Chip_Chip_1", "SND_Chip_Chip_2", "SND_Win",
        "SND_Button",   "SND_Dec",        "SND_Inc",         "SND_PlayerWins",  "SND_Blackjack"};
    ASSERT_EQ(sounds->sounds().size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& entry = sounds->sounds()[i];
        EXPECT_EQ(entry.className, ids[i]);
        std::ifstream in(entry.path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 44u) << ids[i];
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8) << ids[i];
        EXPECT_EQ(little(bytes, 22, 2), 1u);  // mono
        const std::uint32_t rate = little(bytes, 24, 4);
        const std::uint32_t dataBytes = little(bytes, 40, 4);
        EXPECT_EQ(dataBytes, bytes.size() - 44) << ids[i];
        EXPECT_EQ(entry.durationMs, dataBytes / 2 * 1000 / rate) << ids[i];
        // Not silence: some sample is well above the noise floor.
        int loudest = 0;
        for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
            const auto sample = static_cast<std::int16_t>(little(bytes, at, 2));
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(loudest, 3000) << ids[i];
    }
    EXPECT_EQ(sounds->loadInfo().values.at("group"), "BlackJack");
}

// Lays out a sheet of the art at the reference size and writes it as PNG, for people to look at;
// the checks only make sure that the pictures drew.
TEST_F(BlackjackArtTest, ContactSheetDrawsEveryKindOfArt) {
    auto stage = platform::display::Stage::create();
    stage->setStageSize(1280, 800);
    auto add = [&](const std::string& className, double x, double y, double scale = 1) {
        auto node = make(className);
        node->setX(x);
        node->setY(y);
        node->setScaleX(scale);
        node->setScaleY(scale);
        stage->addChild(node);
        return node;
    };
    add("Table", -40, -25, 0.5);
    add("MinMaxMov", 20, 20);
    for (int i = 0; i < 13; ++i) {
        add("Card" + std::to_string(i + 13 * (i % 4)), 200 + i * 52, 20);
    }
    add("CardBackDaisy", 200 + 13 * 52 + 10, 20);
    const char* chips[] = {"USD_Chip100",  "USD_Chip500",   "USD_Chip1000",  "USD_Chip2500",
                           "USD_Chip5000", "USD_Chip10000", "EUR_Chip50000", "Chip2500"};
    for (int i = 0; i < 8; ++i) {
        add(chips[i], 200 + i * 80, 170);
    }
    add("ChipSelector", 860, 165);
    const char* buttons[] = {"btn_Deal", "btn_Hit",   "btn_Stand", "btn_Double", "btn_Split",
                             "btn_Ins",  "btn_InsNo", "btn_Clear", "btn_Rebet"};
    const char* labels[] = {"Deal", "Hit", "Stand", "Double", "Split", "Yes", "No", "Clear Bets", "Rebet"};
    for (int i = 0; i < 9; ++i) {
        auto button = std::dynamic_pointer_cast<MovieClip>(add(buttons[i], 80 + i * 110, 360));
        button->gotoAndStop(i == 3 ? "Depressed" : i == 8 ? "Inactive" : "Active");
        labelIn(*button, "labelContainer")->setText(labels[i]);
    }
    add("btn_Paytable", 1080, 340);
    auto balance = add("BalanceArea", 1000, 400);
    labelIn(*balance, "txt_Balance")->setText("Balance");
    int x = 20;
    for (const char* frame : {"Sc_BJ", "Sc_Soft17", "Sc_Bust"}) {
        auto scores = std::dynamic_pointer_cast<MovieClip>(add("Scores", x, 440));
        scores->gotoAndStop(frame);
        x += 120;
    }
    auto hard = std::dynamic_pointer_cast<MovieClip>(add("Scores", x, 440));
    hard->gotoAndStop(21);
    add("Arrow", x + 110, 456);
    const char* messages[] = {"Push", "PlayerWins", "DealerWins", "Insurance", "MaxBetReached"};
    for (int i = 0; i < 5; ++i) {
        add(messages[i], 20 + i * 250, 500);
    }
    auto promo = add("PracticePlayButton", 20, 600);
    labelIn(*promo, "txt_RealMoney")->setText("Win Real Money");
    auto lobby = add("LobbyButton", 480, 630);
    labelIn(*lobby, "labelContainer")->setText("Back To Lobby");
    auto check = add("CheckBox", 640, 600);
    labelIn(*check, "txt_Label")->setText("Sound");
    labelIn(*check, "txt_On")->setText("On");
    add("TutorialClose", 1150, 600);
    add("ResponsibleGaming", 640, 680);
    add("Pagination", 1150, 700);
    int gx = 20;
    for (const char* glyph :
         {"GoldDollar", "Gold1", "GoldComma", "Gold2", "Gold5", "Gold0", "GoldFullStop", "Gold0", "Gold0"}) {
        auto node = add(glyph, gx, 690);
        gx += static_cast<int>(node->width());
    }

    const platform::render::Rasteriser rasteriser(engine_->painter());
    const auto picture = rasteriser.renderStage(*stage, 0x333333);
    rasteriser.saveStagePng(*stage, PP_CONTACT_SHEET, 0x333333);
    // Felt green under the plaque's corner, a card's white, a red chip's red.
    const auto green = picture->getPixel32(640, 330);
    EXPECT_GT((green >> 8) & 0xFF, ((green >> 16) & 0xFF) + 20);
    const auto white = picture->getPixel32(200 + 48, 20 + 67 - 30);
    EXPECT_GT(white & 0xFF, 200u);
    const auto red = picture->getPixel32(280 + 36, 170 + 5);
    EXPECT_GT((red >> 16) & 0xFF, 150u);
    EXPECT_LT((red >> 8) & 0xFF, 90u);
}

}  // namespace
