/*
 * Runs the art generator program once, loads the packages it writes, and checks them from several
 * sides: symbols, button and score frames, named children, version records, sounds, page layout
 * and rendered pictures. SetUpTestSuite fills a temporary folder and the static library, which the
 * fixture's tests share; each test installs a text engine of its own before it touches text. Sheet
 * puts library nodes on a stage, writes a PNG and returns the picture, from which single pixels
 * are checked. A separate suite starts the generator with bad input and looks only at its exit
 * status and error output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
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
#include <tuple>
#include <utility>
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
#include "platform/render/FontconfigLeaks.hpp"
#include "sim/blackjack/TableRules.hpp"

namespace {

namespace fs = std::filesystem;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;

// Base names: SetUpTestSuite loads `name`.art.xml for each, and the first test wants exactly this
// many packages, so a package added to the generator's output is not covered until it is named
// here.
const std::vector<std::string> kPackages = {
    "silverdeal_cards",        "silverdeal_skin",     "silverdeal_chips",  "silverdeal_console",
    "silverdeal_options",      "silverdeal_paytable", "tutorial",          "silverdeal_practice",
    "silverdeal_splashscreen", "silverdeal_skinlang", "silverdeal_sounds",
};

// The generator run once into a folder of the suite's own, every package loaded through the art
// library with the version-record classes registered, as a module loads them.
class BlackjackArtTest : public ::testing::Test {
protected:
    // The order counts: the folder and the pay table must exist before the generator runs, the
    // classes must be registered before the library loads a package, and the packages load last.
    static void SetUpTestSuite() {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        folder_ =
            new fs::path(fs::temp_directory_path() / ("pp_blackjack_art_" + std::to_string(::getpid())));
        // A process that died earlier under the same id may have left its folder; stale packages
        // in it could hide that the generator no longer writes one.
        fs::remove_all(*folder_);
        fs::create_directories(*folder_);
        const fs::path paytable = *folder_ / "paytable.xml";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the generator reads it.
        std::ofstream(paytable) << sim::blackjack::TableRules::paytableXml();
        const std::string command = std::string(PP_BLACKJACK_ART_TOOL) + " '" + folder_->string() + "' '" +
                                    paytable.string() + "'";
        // A failure returns from this function at once and leaves library_ null, which is what
        // SetUp looks at.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        classes_ = new platform::art::ClassRegistry;
        brx::corvid::artpackages::registerArtPackageClasses(*classes_);
        library_ = new platform::art::ArtLibrary(*classes_);
        for (const std::string& name : kPackages) {
            library_->load(*folder_ / (name + ".art.xml"));
        }
    }
    static void TearDownTestSuite() {
        // The library goes before the registry it was built on. Both pointers are still null when
        // the generator failed, and deleting null does nothing.
        delete library_;
        delete classes_;
        fs::remove_all(*folder_);
        delete folder_;
    }
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so no test dereferences a null
        // library.
        ASSERT_NE(library_, nullptr) << "the generator did not run";
        platform::display::TextEngine::install(engine_);
    }
    // Takes this test's engine out again, so that it does not stay installed once the fixture
    // object that created it is gone.
    void TearDown() override { platform::display::TextEngine::install(nullptr); }

    // Finds a loaded package by its own name. A miss is recorded as a failure and gives null, so
    // callers assert on the result before they use it.
    static std::shared_ptr<platform::art::ArtPackage> package(const std::string& name) {
        for (const auto& loaded : library_->packages()) {
            if (loaded->name() == name) {
                return loaded;
            }
        }
        // The ASSERT macros return without a value and cannot stand in a function that returns
        // one; this records the failure and lets the function go on to its own return.
        ADD_FAILURE() << "no package " << name;
        return nullptr;
    }
    static std::shared_ptr<DisplayObject> make(const std::string& className) {
        return library_->createInstance(className);
    }
    // Records a failure and returns null when the class makes no MovieClip, so a call whose result
    // is dropped is still a check.
    static std::shared_ptr<MovieClip> clip(const std::string& className) {
        auto made = std::dynamic_pointer_cast<MovieClip>(make(className));
        EXPECT_NE(made, nullptr) << className << " is no clip";
        return made;
    }
    // The text field "label" inside the child `name` of `node`, or null.
    static std::shared_ptr<TextField> labelIn(const DisplayObject& node, const std::string& name) {
        // Each step may come out null and the next one carries it on: a node that is no container,
        // a missing child, a holder that is no container or a "label" that is no text field all
        // end as null.
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(&node);
        const auto holder =
            container ? std::dynamic_pointer_cast<DisplayObjectContainer>(container->getChildByName(name))
                      : nullptr;
        return holder ? std::dynamic_pointer_cast<TextField>(holder->getChildByName("label")) : nullptr;
    }

    // Static because googletest creates a new fixture object for each test, while the generator is
    // to run only once.
    static fs::path* folder_;
    static platform::art::ClassRegistry* classes_;
    static platform::art::ArtLibrary* library_;
    // Built anew with each fixture object, so no text engine state passes from one test to the
    // next.
    std::shared_ptr<platform::render::PangoTextEngine> engine_ =
        std::make_shared<platform::render::PangoTextEngine>();
};

// The null start carries meaning: SetUp takes a null library_ as the sign that set-up stopped
// early.
fs::path* BlackjackArtTest::folder_ = nullptr;
platform::art::ClassRegistry* BlackjackArtTest::classes_ = nullptr;
platform::art::ArtLibrary* BlackjackArtTest::library_ = nullptr;

TEST_F(BlackjackArtTest, EveryExportedSymbolOfEveryPackageMakesANode) {
    ASSERT_EQ(library_->packages().size(), kPackages.size());
    for (const auto& loaded : library_->packages()) {
        EXPECT_TRUE(loaded->warnings().empty()) << loaded->name();
        // The package file is read a second time as a plain model, which lists the symbols with
        // their kinds; the loaded package is then asked to make each of them.
        const auto model = platform::art::PackageReader::readFile(*folder_ / (loaded->name() + ".art.xml"));
        for (const auto& symbol : model.symbols) {
            using Kind = platform::art::SymbolModel::Kind;
            // Symbols without an export name cannot be asked for by name, and a sound is no
            // display node, so neither is expected to make one.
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
    // Keyed by package, so that a symbol exported from the wrong package fails even though the
    // library as a whole could supply it.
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
    // Card0 to Card51, added to the CardBackDaisy entry already in the list.
    for (int id = 0; id < 52; ++id) {
        wanted["silverdeal_cards"].push_back("Card" + std::to_string(id));
    }
    // Four prefixes times seven values give 28 names, such as Chip100 and USD_Chip2500.
    for (const char* prefix : {"Chip", "USD_Chip", "EUR_Chip", "GBP_Chip"}) {
        for (int value : {100, 500, 1000, 2500, 5000, 10000, 50000}) {
            wanted["silverdeal_chips"].push_back(prefix + std::to_string(value));
        }
    }
    for (const auto& [name, classNames] : wanted) {
        const auto loaded = package(name);
        ASSERT_NE(loaded, nullptr);
        for (const std::string& className : classNames) {
            // An EXPECT, so that one run names all the missing symbols and not just the first.
            EXPECT_TRUE(loaded->hasDefinition(className)) << name << " lacks " << className;
        }
    }
    // Chips are bitmaps (the piles draw them), the rest clips (the registry makes them as clips).
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::Bitmap>(make("USD_Chip2500")), nullptr);
    for (const char* className : {"Card7", "Table", "MinMaxMov", "btn_Deal", "ChipSelector", "ChipPlaque",
                                  "BalanceArea", "TutorialOverlay", "PracticePlayButton", "CheckBox"}) {
        // The result is not needed: clip() itself reports a class that makes no clip.
        clip(className);
    }
}

TEST_F(BlackjackArtTest, ButtonsCarryTheFourStateFramesAndTheirLabelOnEach) {
    struct Case {
        std::string button;
        std::string label;
    };
    // Twelve buttons keep their text in "labelContainer"; PracticePlayButton keeps it in
    // "txt_RealMoney" and is added after the loop.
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
            // The label is looked up again after each move, since the test is that every one of
            // the four frames has it, not only the first.
            button->gotoAndStop(frame);
            const auto label = labelIn(*button, c.label);
            ASSERT_NE(label, nullptr) << c.button << " " << frame;
            // The label's parent is the holder that labelIn went through. It must be invisible on
            // "Hidden" and visible on the other three frames.
            EXPECT_EQ(label->parent()->visible(), std::string(frame) != "Hidden") << c.button << " " << frame;
        }
        // A pressed button shows a different face from a resting one.
        button->gotoAndStop("Active");
        const auto resting = button->getChildAt(0);
        button->gotoAndStop("Depressed");
        // This compares nodes, not pixels: the child at index 0 must be another object on
        // "Depressed" than on "Active".
        EXPECT_NE(button->getChildAt(0), resting) << c.button;
    }
}

TEST_F(BlackjackArtTest, ScoresShowEachTotalOnItsNumberedOrLabelledFrame) {
    const auto scores = clip("Scores");
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->numChildren(), 0);  // it rests on a first frame that shows nothing
    // Reads the first text field on the frame now showing. The fallback string equals no expected
    // text, so a frame without a field fails with a readable message.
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
        // Hard 12 has code 11 and so stands on frame 13, which is the total plus one; the loop
        // covers frames 3 to 22.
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
    // Code 22 plus 2 is frame 24. Were a frame inserted before it, the label would still show the
    // right text, but going there by number would not.
    EXPECT_EQ(scores->currentFrame(), 22 + 2);
    scores->gotoAndStop("Sc_Soft17");
    EXPECT_EQ(scores->currentFrame(), 28 + 2);
}

TEST_F(BlackjackArtTest, WidgetsFindTheNamedChildrenTheyWriteInto) {
    // Each row is one path to walk from a fresh instance, so a symbol with several children takes
    // several rows.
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
        // Grows with each step, to "BalanceArea/txt_Balance/label" for example, so that a failure
        // tells how far the walk came.
        std::string where = c.symbol;
        // A copy on purpose: the star is cut off the name below, and the table is const.
        for (std::string name : c.path) {
            // The star is no part of the child's name. "*label" looks up "label" and then also
            // demands that it is a text field; "back" without a star only has to exist.
            const bool field = name[0] == '*';
            if (field) {
                name.erase(0, 1);
            }
            where += "/" + name;
            // Tested at the start of each step, so every node but the last on a path has to be a
            // container.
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
        // The root has to be of a class that implements the interface; an ordinary clip gives null
        // here.
        const auto* versioned =
            dynamic_cast<const brx::corvid::games::interfaces::IVersionInformation*>(root.get());
        ASSERT_NE(versioned, nullptr) << name;
        // Fatal, because the next check reads through the optional, which must hold a value by
        // then.
        ASSERT_TRUE(versioned->versionInformation().has_value()) << name;
        EXPECT_EQ(versioned->versionInformation()->child("version").text(), loaded->version()) << name;
    }
}

// Reads `count` bytes from offset `at` as an unsigned little-endian number, starting at the
// highest byte and shifting down. The bytes 44 AC (hex) give AC44, which is 44100. `count` may be
// at most 4 to fit the result, and the caller makes sure that the bytes exist, since the index is
// not checked.
std::uint32_t little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // Where plain char is signed, a byte such as AC would widen to a negative number and set
        // all the higher bits; the cast to unsigned char prevents that.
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
    // Fatal, because the loop indexes the package's list by the positions in `ids`. The order must
    // match as well as the names.
    ASSERT_EQ(sounds->sounds().size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& entry = sounds->sounds()[i];
        EXPECT_EQ(entry.className, ids[i]);
        std::ifstream in(entry.path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. Stream buffer iterators copy each byte, whitespace included.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The fields below are read at fixed offsets within a 44-byte header, so anything shorter
        // has to stop here; more than 44 also means that there is some sample data.
        ASSERT_GT(bytes.size(), 44u) << ids[i];
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        // The RIFF size field does not count the "RIFF" tag or itself, hence 8 less than the file.
        EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8) << ids[i];
        EXPECT_EQ(little(bytes, 22, 2), 1u);  // mono
        const std::uint32_t rate = little(bytes, 24, 4);
        // Offset 40 is the data size only when a 16-byte format chunk is followed directly by the
        // data chunk; the next check fails for a file with other chunks in between or behind.
        const std::uint32_t dataBytes = little(bytes, 40, 4);
        EXPECT_EQ(dataBytes, bytes.size() - 44) << ids[i];
        // Two bytes make one mono sample. With 44100 data bytes at a rate of 22050 that is 22050
        // samples, times 1000, over the rate: 1000 ms. Multiplying before dividing keeps the
        // fraction of a second, and the result is rounded down.
        EXPECT_EQ(entry.durationMs, dataBytes / 2 * 1000 / rate) << ids[i];
        std::vector<int> samples;
        for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
            // Samples are signed: FFFF is read as 65535 and becomes -1 through the 16-bit cast.
            samples.push_back(static_cast<std::int16_t>(little(bytes, at, 2)));
        }
        // Not silence: some sample is well above the noise floor.
        int loudest = 0;
        // The largest jump between two neighbouring samples, used below as the measure of what
        // this sound itself does without a click.
        int steepest = 0;
        for (std::size_t k = 0; k < samples.size(); ++k) {
            loudest = std::max(loudest, std::abs(samples[k]));
            if (k > 0) {
                steepest = std::max(steepest, std::abs(samples[k] - samples[k - 1]));
            }
        }
        EXPECT_GT(loudest, 3000) << ids[i];
        // Only this sound is held to a clean seam: the jump from its last sample back to its first
        // may be no larger than its steepest step inside.
        if (ids[i] == "SND_Background") {
            // Played looped: the end runs into the start without a click.
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << ids[i];
        }
    }
    EXPECT_EQ(sounds->loadInfo().values.at("group"), "BlackJack");
}

// The exit status of the generator run with `arguments`, its error output in `errors`.
int runGenerator(const std::string& arguments, const fs::path& errorFile, std::string& errors) {
    // `arguments` goes in unquoted so that a case can pass none, one or several; callers quote
    // paths themselves. The shell empties the error file on each run, so no message carries over
    // from the case before.
    const std::string command =
        std::string(PP_BLACKJACK_ART_TOOL) + " " + arguments + " 2>'" + errorFile.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errorFile);
    errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // std::system gives a wait status, not the exit code, so the code has to be unpacked. A run
    // ended by a signal gives -1, which equals neither of the statuses expected, 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A plain TEST with a scratch folder of its own, since these runs must fail and need no loaded
// library.
TEST(BlackjackArtGeneratorTest, AFolderItCannotWriteOrABadPaytableIsReportedAndFailsTheRun) {
    const fs::path scratch =
        fs::temp_directory_path() / ("pp_blackjack_art_errors_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    // No folder can be made below an ordinary file, whatever the user's rights, so the unwritable
    // case also holds for a run as root.
    std::ofstream(scratch / "plain_file") << "not a folder";
    const fs::path paytable = scratch / "paytable.xml";
    std::ofstream(paytable) << sim::blackjack::TableRules::paytableXml();
    // Both this file and the next are well-formed XML, so the runs get past parsing and fail on
    // what the pay table says.
    std::ofstream(scratch / "empty.xml") << "<paytable/>";
    std::ofstream(scratch / "nameless.xml") << "<paytable><line pays=\"1 to 1\"/></paytable>";
    const auto quoted = [](const fs::path& path) { return "'" + path.string() + "'"; };
    const std::string out = quoted(scratch / "out");
    // Status 2 stands for a wrong number of arguments and 1 for a run that started and failed.
    // `says` needs to be only a part of the error output, as the full text also holds the scratch
    // path.
    const struct {
        std::string arguments;
        int status;
        std::string says;
    } cases[] = {
        {"", 2, "usage: blackjack_art OUTPUT_FOLDER PAYTABLE.xml"},
        {"one", 2, "usage: blackjack_art OUTPUT_FOLDER PAYTABLE.xml"},
        {"one two three", 2, "usage: blackjack_art OUTPUT_FOLDER PAYTABLE.xml"},
        {quoted(scratch / "plain_file" / "art") + " " + quoted(paytable), 1, "blackjack_art: "},
        {out + " " + quoted(scratch / "missing.xml"), 1, "missing.xml cannot be read"},
        {out + " " + quoted(scratch / "empty.xml"), 1, "empty.xml lists no line"},
        {out + " " + quoted(scratch / "nameless.xml"), 1, "nameless.xml has a line without `what`"},
    };
    for (const auto& c : cases) {
        std::string errors;
        // Non-fatal, so the remaining cases still run and the scratch folder is removed at the
        // end.
        EXPECT_EQ(runGenerator(c.arguments, scratch / "errors.txt", errors), c.status) << c.arguments;
        EXPECT_NE(errors.find(c.says), std::string::npos) << c.arguments << ": " << errors;
    }
    fs::remove_all(scratch);
}

// A 1280 x 800 stage to lay art out on, rendered and written as PNG for people to look at.
class Sheet {
public:
    // Only a reference is kept, so the library must outlive the sheet; the fixture's static
    // library does.
    explicit Sheet(platform::art::ArtLibrary& library) : library_(library) {
        stage_->setStageSize(1280, 800);
    }

    // Returns the placed node so that the caller can set its text or frame afterwards. The class
    // has to exist, because place() writes to the node at once.
    std::shared_ptr<DisplayObject> add(const std::string& className, double x, double y, double scale = 1) {
        return place(library_.createInstance(className), x, y, scale);
    }
    // For nodes that do not come from a class name, such as a package's root. The one scale goes
    // to both axes, so proportions are kept.
    std::shared_ptr<DisplayObject> place(std::shared_ptr<DisplayObject> node, double x, double y,
                                         double scale) {
        node->setX(x);
        node->setY(y);
        node->setScaleX(scale);
        node->setScaleY(scale);
        stage_->addChild(node);
        return node;
    }
    std::shared_ptr<MovieClip> addAt(const std::string& className, double x, double y,
                                     const std::string& frame, double scale = 1) {
        // The class must make a clip here, because the frame is set on it straight away; plain
        // bitmaps such as the chips go through add().
        auto node = std::dynamic_pointer_cast<MovieClip>(add(className, x, y, scale));
        node->gotoAndStop(frame);
        return node;
    }
    // Draws the sheet, writes it beside the test and returns the picture.
    std::unique_ptr<platform::display::BitmapData> render(const platform::render::PangoTextEngine& engine,
                                                          const std::string& name) const {
        const platform::render::Rasteriser rasteriser(engine.painter());
        // The stage is drawn twice, once into the PNG and once for the caller. Both calls take the
        // same background colour, so the pixels a test checks are those seen in the file.
        rasteriser.saveStagePng(*stage_, fs::path(PP_CONTACT_SHEETS) / name, 0x333333);
        return rasteriser.renderStage(*stage_, 0x333333);
    }

private:
    platform::art::ArtLibrary& library_;
    std::shared_ptr<platform::display::Stage> stage_ = platform::display::Stage::create();
};

// One 8-bit channel of an ARGB colour: shift 16 is red, 8 is green, 0 is blue and 24 is alpha.
std::uint8_t channel(std::uint32_t argb, int shift) {
    return static_cast<std::uint8_t>((argb >> shift) & 0xFF);
}

// Every kind of symbol side by side; the checks only make sure that the pictures drew.
TEST_F(BlackjackArtTest, ContactSheetDrawsEveryKindOfArt) {
    Sheet sheet(*library_);
    sheet.add("Table", -40, -25, 0.5);
    sheet.add("MinMaxMov", 20, 20);
    for (int i = 0; i < 13; ++i) {
        // Steps through all thirteen remainders while changing the group of thirteen each time: 0,
        // 14, 28, 42, 4, 18 and so on. The highest id is 11 + 39 = 50, inside 0 to 51.
        sheet.add("Card" + std::to_string(i + 13 * (i % 4)), 200 + i * 52, 20);
    }
    sheet.add("CardBackDaisy", 200 + 13 * 52 + 10, 20);
    const char* chips[] = {"USD_Chip100",  "USD_Chip500",   "USD_Chip1000",  "USD_Chip2500",
                           "USD_Chip5000", "USD_Chip10000", "EUR_Chip50000", "Chip2500"};
    // The bound is the length of `chips`, and the bounds of the loops below follow their arrays in
    // the same way; change them together.
    for (int i = 0; i < 8; ++i) {
        sheet.add(chips[i], 200 + i * 80, 170);
    }
    sheet.add("ChipSelector", 860, 165);
    const char* buttons[] = {"btn_Deal", "btn_Hit",   "btn_Stand", "btn_Double", "btn_Split",
                             "btn_Ins",  "btn_InsNo", "btn_Clear", "btn_Rebet"};
    const char* labels[] = {"Deal", "Hit", "Stand", "Double", "Split", "Yes", "No", "Clear Bets", "Rebet"};
    for (int i = 0; i < 9; ++i) {
        // Index 3, btn_Double, is shown pressed and index 8, btn_Rebet, inactive, so one row shows
        // three of the four states.
        auto button = sheet.addAt(buttons[i], 80 + i * 110, 360,
                                  i == 3   ? "Depressed"
                                  : i == 8 ? "Inactive"
                                           : "Active");
        // Set after addAt has chosen the frame, so that the text goes into the label found on the
        // frame being drawn.
        labelIn(*button, "labelContainer")->setText(labels[i]);
    }
    sheet.add("btn_Paytable", 1080, 340);
    labelIn(*sheet.add("BalanceArea", 1000, 400), "txt_Balance")->setText("Balance");
    int x = 20;
    for (const char* frame : {"Sc_BJ", "Sc_Soft17", "Sc_Bust"}) {
        sheet.addAt("Scores", x, 440, frame);
        x += 120;
    }
    // addAt needs a frame label, so a valid one is given first and then left for frame 21, which
    // is hard 20 by the rule of total plus one.
    sheet.addAt("Scores", x, 440, "Sc_Soft12")->gotoAndStop(21);
    sheet.add("Arrow", x + 110, 456);
    const char* messages[] = {"Push", "PlayerWins", "DealerWins", "Insurance", "MaxBetReached"};
    for (int i = 0; i < 5; ++i) {
        sheet.add(messages[i], 20 + i * 250, 500);
    }
    labelIn(*sheet.add("PracticePlayButton", 20, 600), "txt_RealMoney")->setText("Win Real Money");
    labelIn(*sheet.add("LobbyButton", 480, 630), "labelContainer")->setText("Back To Lobby");
    auto check = sheet.add("CheckBox", 640, 600);
    labelIn(*check, "txt_Label")->setText("Sound");
    labelIn(*check, "txt_On")->setText("On");
    sheet.add("TutorialClose", 1150, 600);
    sheet.add("ResponsibleGaming", 640, 680);
    sheet.add("Pagination", 1150, 700);
    int gx = 20;
    for (const char* glyph :
         {"GoldDollar", "Gold1", "GoldComma", "Gold2", "Gold5", "Gold0", "GoldFullStop", "Gold0", "Gold0"}) {
        // Each glyph starts where the one before it ended, so the row is spaced like text and not
        // on a fixed grid. The nine symbols read $1,250.00.
        gx += static_cast<int>(sheet.add(glyph, gx, 690)->width());
    }
    const auto picture = sheet.render(*engine_, "blackjack_contact_sheet.png");
    // Felt green, a card's white, a red chip's red.
    const auto green = picture->getPixel32(640, 330);
    EXPECT_GT(channel(green, 8), channel(green, 16) + 20);
    // Blue alone is enough: the point lies 48 right and 37 down from the corner of Card0, and felt
    // has far less blue than a white face.
    EXPECT_GT(channel(picture->getPixel32(248, 57), 0), 200);
    // 36 right and 5 down from the corner of the second chip, USD_Chip500. High red with low green
    // rules out both white and the felt around it.
    const auto red = picture->getPixel32(316, 175);
    EXPECT_GT(channel(red, 16), 150);
    EXPECT_LT(channel(red, 8), 90);
}

// The table laid out as tools/README.md suggests, a round under way: the suggested positions keep
// the pieces apart on the reference canvas.
TEST_F(BlackjackArtTest, TableSheetShowsARoundAtTheSuggestedPlaces) {
    Sheet sheet(*library_);
    sheet.add("BackGround", 0, 0);
    // Twice the offset of the contact sheet, which shows the same table at half the scale.
    sheet.add("Table", -80, -50);
    auto plaque = sheet.add("MinMaxMov", 381.85, 165.45);
    for (const char* name : {"minVal", "maxVal"}) {
        // The second letter tells the names apart: "minVal" gets the low limit and "maxVal" the
        // high one.
        std::dynamic_pointer_cast<TextField>(
            std::dynamic_pointer_cast<DisplayObjectContainer>(plaque)->getChildByName(name))
            ->setText(name[1] == 'i' ? "$1.00" : "$500.00");
    }
    const int dealer[] = {25, 51};
    const int player[] = {0, 22, 9};
    for (int i = 0; i < 2; ++i) {
        // The second dealer card lies face down, so its id in `dealer` is not used for drawing.
        sheet.add(i == 1 ? "CardBackDaisy" : "Card" + std::to_string(dealer[i]), 560 + i * 34, 60);
    }
    for (int i = 0; i < 3; ++i) {
        sheet.add("Card" + std::to_string(player[i]), 560 + i * 34, 400);
    }
    // As on the contact sheet, the label only gets the clip placed; frame 14 is then hard 13.
    sheet.addAt("Scores", 560 - 70, 60 + 50, "Sc_Soft12")->gotoAndStop(14);  // dealer's 13
    sheet.addAt("Scores", 560 - 70, 400 + 50, "Sc_Soft21");
    sheet.add("Arrow", 560 - 80, 400 + 66);
    sheet.add("USD_Chip2500", 640 - 36, 610 - 36, 0.8);
    sheet.add("PlayerWins", 560 + 34 * 2 + 96 + 20, 440);
    const char* buttons[] = {"btn_Hit", "btn_Stand", "btn_Double", "btn_Split"};
    const char* labels[] = {"Hit", "Stand", "Double", "Split"};
    for (int i = 0; i < 4; ++i) {
        labelIn(*sheet.addAt(buttons[i], 470 + i * 110, 730, "Active"), "labelContainer")->setText(labels[i]);
    }
    sheet.add("btn_Paytable", 1220, 80);
    labelIn(*sheet.add("BalanceArea", 24, 700), "txt_Balance")->setText("Balance");
    auto selector = std::dynamic_pointer_cast<DisplayObjectContainer>(sheet.add("ChipSelector", 916, 660));
    // The middle slot holds its chip at full size and the outer two at 0.8.
    for (const auto& [slot, chip, scale] :
         {std::tuple{"chippos1", "USD_Chip1000", 0.8}, std::tuple{"chippos2", "USD_Chip2500", 1.0},
          std::tuple{"chippos3", "USD_Chip5000", 0.8}}) {
        auto node = library_->createInstance(chip);
        node->setScaleX(scale);
        node->setScaleY(scale);
        // The chip becomes a child of the slot and not of the stage, so it needs no position of
        // its own and moves with the selector.
        std::dynamic_pointer_cast<DisplayObjectContainer>(selector->getChildByName(slot))->addChild(node);
    }
    const auto picture = sheet.render(*engine_, "blackjack_table_sheet.png");
    EXPECT_GT(channel(picture->getPixel32(600, 470), 0), 200);  // the first player card's white
}

// Every node a side page draws, leaves only, with its bounds in the page's space.
void leavesOf(const DisplayObject& node, const DisplayObject& page,
              std::vector<std::pair<const DisplayObject*, platform::display::Rectangle>>& out) {
    // Containers are entered but not listed, and an empty one adds nothing. `out` holds plain
    // pointers into the tree, so the page must stay alive as long as the list is used.
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&node)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            leavesOf(*container->getChildAt(i), page, out);
        }
        return;
    }
    if (node.visible()) {
        // Measured against the page and not the parent, so leaves from any depth can be held to
        // the same limits.
        out.emplace_back(&node, node.getBounds(&page));
    }
}

// What the smallest screen a game shows of a side page: 800 x 480 about the page's centre. The pages
// draw everything but their backdrop's fill inside it, clear of its edges, each text within its field.
TEST_F(BlackjackArtTest, SidePagesDrawWithinTheSmallestScreen) {
    // With the page's origin at its centre, this leaves x from -394 to 394 and y from -234 to 234.
    constexpr double MARGIN = 6;
    for (const char* symbol : {"Paytable", "OptionsPage"}) {
        SCOPED_TRACE(symbol);
        const auto page = make(symbol);
        ASSERT_NE(page, nullptr);
        std::vector<std::pair<const DisplayObject*, platform::display::Rectangle>> leaves;
        leavesOf(*page, *page, leaves);
        // Counts the leaves really tested, so that a page with nothing on it but its backdrop
        // fails and does not pass unchecked.
        int checked = 0;
        for (const auto& [leaf, bounds] : leaves) {
            if (leaf->name() == "backdrop") {
                continue;
            }
            ++checked;
            EXPECT_GE(bounds.x, -400 + MARGIN) << leaf->name();
            EXPECT_LE(bounds.x + bounds.width, 400 - MARGIN) << leaf->name();
            EXPECT_GE(bounds.y, -240 + MARGIN) << leaf->name();
            EXPECT_LE(bounds.y + bounds.height, 240 - MARGIN) << leaf->name();
            if (const auto* field = dynamic_cast<const TextField*>(leaf)) {
                // Text can be wider than its field without changing the field's bounds, so the
                // checks above would not notice it.
                EXPECT_LE(field->textWidth(), field->width()) << leaf->name() << " \"" << field->text() << "\"";
            }
        }
        EXPECT_GT(checked, 0);
    }
}

// The pay table's page says what the table plays: its lines are the table's own, in order, each
// payout beside its line and on no other line's row.
TEST_F(BlackjackArtTest, ThePaytableStatesTheTablesRules) {
    const auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(make("Paytable"));
    ASSERT_NE(page, nullptr);
    const auto rules = std::dynamic_pointer_cast<DisplayObjectContainer>(page->getChildByName("rules"));
    ASSERT_NE(rules, nullptr);
    const auto lines = sim::blackjack::TableRules::paytable();
    // Far above any real row, so the first line passes the order check wherever it starts.
    double lastBottom = -1e9;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].what);
        const auto what = std::dynamic_pointer_cast<TextField>(rules->getChildByName("what" + std::to_string(i)));
        ASSERT_NE(what, nullptr);
        EXPECT_EQ(what->text(), lines[i].what);
        const auto pays = std::dynamic_pointer_cast<TextField>(rules->getChildByName("pays" + std::to_string(i)));
        // Holds both ways: a line with a payout must have the field, and a line without one must
        // not have an empty field left over.
        EXPECT_EQ(pays != nullptr, !lines[i].pays.empty());
        if (pays) {
            EXPECT_EQ(pays->text(), lines[i].pays);
            EXPECT_DOUBLE_EQ(pays->y(), what->y());
            // Measured from the end of the text and not of the field, since the field may reach
            // further than its words.
            EXPECT_GT(pays->x(), what->x() + what->textWidth());
        }
        // A row may touch the one above but not overlap it, which also proves that the rows run
        // downwards in the table's order.
        EXPECT_GE(what->y(), lastBottom);
        lastBottom = what->y() + what->height();
    }
    // Fields are numbered from 0, so with n lines "what" plus n must be missing; otherwise the
    // page lists a line the table does not have.
    EXPECT_EQ(rules->getChildByName("what" + std::to_string(lines.size())), nullptr);
}

// The side pages, each at half size: pay table, options with its controls, tutorial, splash.
TEST_F(BlackjackArtTest, PagesSheetShowsTheSidePagesAndOverlays) {
    Sheet sheet(*library_);
    sheet.add("Paytable", 320, 200, 0.5);
    sheet.add("OptionsPage", 960, 200, 0.5);
    // The options at the blackjack configuration's places (x - 640, y - 400 on the page), at half size.
    const auto onPage = [](double x, double y) { return std::pair{960 + (x - 640) / 2, 200 + (y - 400) / 2}; };
    const auto [headingX, headingY] = onPage(300, 200);
    sheet.add("OptionsHeading", headingX, headingY, 0.5);
    const auto [checkX, checkY] = onPage(300, 290);
    auto check = sheet.add("CheckBox", checkX, checkY, 0.5);
    labelIn(*check, "txt_Label")->setText("Sound");
    labelIn(*check, "txt_On")->setText("On");
    const auto [linkX, linkY] = onPage(300, 540);
    labelIn(*sheet.add("ResponsibleGaming", linkX, linkY, 0.5), "txt_ResponsibleGaming")
        ->setText("Responsible Gaming");
    int i = 0;
    for (const auto& [button, label] :
         {std::pair{"PlayForRealButton", "Play For Real"}, std::pair{"BankingButton", "Go To Banking"},
          std::pair{"LobbyButton", "Back To Lobby"}}) {
        // Canvas x runs 380, 640, 900, which lands at 830, 960 and 1090 on the sheet; 430 becomes
        // y 215.
        const auto [buttonX, buttonY] = onPage(380 + i * 260, 430);
        labelIn(*sheet.addAt(button, buttonX, buttonY, "Active", 0.5), "labelContainer")->setText(label);
        ++i;
    }
    const auto [dotsX, dotsY] = onPage(640, 616);
    sheet.addAt("Pagination", dotsX, dotsY, "Options", 0.5);
    sheet.add("Table", -40, 375, 0.5);
    sheet.add("TutorialOverlay", 0, 400, 0.5);
    sheet.add("TutorialClose", 560, 420, 0.5);
    // The splash is taken as its package's root and not by a class name, hence place() and not
    // add().
    sheet.place(package("silverdeal_splashscreen")->createRoot(), 640, 400, 0.5);
    const auto picture = sheet.render(*engine_, "blackjack_pages_sheet.png");
    // The first point is the pay table's centre, the second lies in the quarter given to the
    // splash. If nothing had been drawn, both would be the background 0x333333 and equal.
    EXPECT_NE(picture->getPixel32(320, 200), picture->getPixel32(960, 600));
}

}  // namespace
