/*
 * Runs the launcher application against real files in a temporary folder: first start, restart,
 * and the ways a start can end fatally. A test ships an application folder with configuration,
 * master index and signed bootstrap package, may add a downloaded copy in the user folder, then
 * starts the application and advances the clock by hand, because loading and restarting finish in
 * later turns. Whether the cache counts as current decides if the user's copy is tried or deleted
 * before the packaged one is used. The package leaves its trace in the startup record, and a fatal
 * end leaves its status in ended_ and its reason in the log. Clock, tween engine, profiler and
 * folders are shared by the whole process, so each test sets them up and clears them again.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "application/core/StartupRecord.hpp"
#include "cleaner/MasterIndex.hpp"
#include "platform/display/Stage.hpp"
#include "platform/lang/Error.hpp"
#include "platform/system/ApplicationDescriptor.hpp"
#include "platform/system/Folders.hpp"
#include "platform/system/LocalStore.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UncaughtErrorEvent.hpp"
#include "support/LogLines.hpp"
#include "support/TempFolder.hpp"
#include "theorbitlounge.hpp"
#include "utils/Profiler.hpp"

namespace brx::corvid {
namespace {

namespace fs = std::filesystem;
using platform::system::Folders;
using platform::time::Clock;
using platform::ui::ApplicationEnded;

// Relative to both roots: below "app" it is the shipped folder, below "user" the downloaded one.
// Its parts must agree with rootFolder, casinoFolder and casinoId in configuration().
const std::string kFolder = "pocketforge/casino3/goldharbor/";
const std::string kPackage = kFolder + "bootstrap.so";
// The folder name in the middle must agree with drelLocation in kShippedEntries.
const std::string kIndex = kFolder + "keltuppdb/goldharbor";
// Written as the packaged index and as the user's, so that the two match when a test wants a
// current cache.
const std::string kGoodIndex = std::string(cleaner::MasterIndex::UPGRADE_MARKER) + "<upgrade/>";

std::string configuration(const std::string& entries) {
    return R"(<bootstrapconfig rootFolder="pocketforge" casinoFolder="casino3" casinoId="goldharbor" version="5.0.0.0">)" +
           entries + "</bootstrapconfig>";
}

// The bootstrap file name must agree with kPackage. Tests that need a faulty configuration pass
// entries of their own to configuration().
const std::string kShippedEntries =
    R"(<modules><file name="cleaner" filename="cleaner.so"/><file name="bootstrap" filename="bootstrap.so"/></modules>)"
    R"(<config><file name="filemanifest" filename="filemanifest.xml"/><file name="lobbyScreenShot" filename="Lobby.bmpd"/></config>)"
    R"(<settings><string name="screenshotLocation" value="screenshots"/><string name="drelLocation" value="keltuppdb"/></settings>)"
    R"(<TestOnly allFileCopyLocation="0"/>)";

// A file that cannot be opened reads as an empty string, so a missing fixture does not fail here
// but in the checks that follow.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The folder of the prebuilt packages comes from the build as a macro; the kinds used are "good",
// "no_entry" and "not_bootstrap".
fs::path fixture(const std::string& kind) {
    return fs::path(PP_FIXTURE_PACKAGES) / ("fixture_bootstrap_" + kind + ".so");
}

// A 2 x 1 screenshot: red then blue, with alpha bytes that must be ignored.
std::string screenshotBytes() {
    const unsigned char raw[] = {0, 0, 0, 2, 0, 0, 0, 1, 0x00, 0xFF, 0, 0, 0x12, 0, 0, 0xFF, 9, 9};
    // compressBound gives the most that compress may write for this input. Afterwards size holds
    // the bytes really written, and the string is cut to that.
    std::vector<unsigned char> out(compressBound(sizeof raw));
    uLongf size = out.size();
    compress(out.data(), &size, raw, sizeof raw);
    return {reinterpret_cast<const char*>(out.data()), size};
}

// Two roots as on a handset, the application's read-only; a signing key of the test's own; an end
// hook that records the fatal path.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // sodium_init returns 1 when the library is already initialised, as it is from the second
        // test on, so only a negative result is a failure.
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey_.data(), secret_.data());
        // The second key pair makes signatures that are well formed but do not match the key the
        // launcher is given.
        crypto_sign_keypair(otherPublic_.data(), otherSecret_.data());
        Clock::instance().reset();
        platform::tween::TweenEngine::instance().reset();
        utils::Profiler::clear();
        fs::create_directories(appRoot());
        fs::create_directories(userRoot());
        Folders::setApplicationDirectory(appRoot());
        Folders::setUserDirectory(userRoot());
        // The version here is the one downloadCurrentCache() saves; the two must stay equal for a
        // cache to count as current.
        platform::system::ApplicationDescriptor::setCurrent(
            R"(<application xmlns="urn:app"><versionNumber>5.0.0</versionNumber></application>)");
        // The hook notes the status and returns, so a fatal end does not take the test process
        // with it.
        platform::ui::Application::setEndHook([this](int status) { ended_.push_back(status); });
        stage_->setStageSize(800, 480);
    }

    void TearDown() override {
        // The application goes first, while the folders, the clock and the end hook it works with
        // are still in place.
        application_.reset();
        stage_->removeChildren();
        // Entries can be removed only from folders that are writable, so the seal has to come off
        // before the temporary folder is cleared away.
        sealApplication(false);
        // The hook captures this fixture and must not outlive it.
        platform::ui::Application::setEndHook(nullptr);
        Folders::setApplicationDirectory({});
        Folders::setUserDirectory({});
        platform::system::ApplicationDescriptor::setCurrent("");
        utils::Profiler::clear();
        platform::tween::TweenEngine::instance().reset();
        Clock::instance().reset();
    }

    fs::path appRoot() const { return temp_.path() / "app"; }
    fs::path userRoot() const { return temp_.path() / "user"; }

    // The signature is detached: the package file holds only its own bytes, and the signature goes
    // into a ".sig" file beside it.
    std::string sign(const std::string& bytes, bool otherKey = false) const {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             (otherKey ? otherSecret_ : secret_).data());
        return signature;
    }

    // The shipped package root: configuration, packaged master index, a signed package.
    void ship(const std::string& entries = kShippedEntries, const std::string& kind = "good") {
        // Writes into the application folder, so it has to run before sealApplication(true), and
        // again only after the seal is off.
        temp_.write("app/bootstrapconfig.xml", configuration(entries));
        temp_.write(fs::path("app") / (kIndex + ".fromapk_server"), kGoodIndex);
        const std::string bytes = fileBytes(fixture(kind));
        temp_.write(fs::path("app") / kPackage, bytes);
        // The signature is made from the bytes of the chosen kind, so even a package that cannot
        // work as a bootstrap passes the signature check.
        temp_.write(fs::path("app") / (kPackage + ".sig"), sign(bytes));
    }

    // A current cache: the user's master index and the saved version match.
    void downloadCurrentCache() {
        temp_.write(fs::path("user") / kIndex, kGoodIndex);
        const auto store = platform::system::LocalStore::getLocal("KeltData");
        store->set("apkVersion", std::string("5.0.0"));
        store->flush();
    }

    // Bytes and signature are passed separately, so that a test can pair a package with a
    // signature that does not fit it.
    void downloadPackage(const std::string& bytes, const std::string& signature) {
        temp_.write(fs::path("user") / kPackage, bytes);
        temp_.write(fs::path("user") / (kPackage + ".sig"), signature);
    }

    void sealApplication(bool sealed) {
        if (!fs::exists(appRoot())) {
            return;
        }
        // A sealed folder can still be listed and entered, but nothing in it can be created,
        // renamed or removed. Only folders change; the files keep their permissions.
        const auto perms = sealed ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all;
        for (const auto& entry : fs::recursive_directory_iterator(appRoot())) {
            if (entry.is_directory()) {
                fs::permissions(entry.path(), perms);
            }
        }
        // The iterator does not yield the folder it starts from, so that one is handled
        // separately.
        fs::permissions(appRoot(), perms);
    }

    theorbitlounge& make() {
        theorbitlounge::Options options;
        // The launcher accepts what secret_ has signed. The splash picture is 4 px wide and the
        // screenshot 2 px, so the width alone tells which of them is shown.
        options.publicKey = publicKey_;
        options.splashPicture = std::make_shared<platform::display::BitmapData>(4, 4, false, 0xFF00FF00);
        application_ = std::make_shared<theorbitlounge>(options);
        return *application_;
    }

    // Starts the application as the loop does, running the clock until the package has loaded.
    void start() {
        // Sealed before the application exists, so a start that tried to add or delete files in
        // its own folder would fail here as it would on a handset.
        sealApplication(true);
        make();
        application_->start(stage_);
        turn();
    }

    void turn(double ms = 1) {
        // The clock advances inside guard(), so an error thrown by a callback takes the fatal path
        // and does not simply escape into the test.
        application_->guard([ms] { Clock::instance().advance(ms); });
    }

    std::string log() const {
        // The entry is missing until a package has written it and then reads as empty. The record
        // lives as long as the application, so after a restart the text holds the steps of both
        // runs.
        const auto value = application_->record().get("log");
        return value ? std::get<std::string>(*value) : "";
    }

    // The one error line the fatal path wrote.
    std::string fatalReason() const {
        for (const std::string& line : logLines_.lines) {
            if (line.find("launcher: ") != std::string::npos) {
                // The prefix "launcher: " is ten characters long. The first matching line wins, so
                // a test that ends more than one application has to clear the lines in between.
                return line.substr(line.find("launcher: ") + 10);
            }
        }
        return "";
    }

    // Runs `step`, which must end the application through the fatal path.
    template <class Step>
    std::string endsWith(Step&& step) {
        EXPECT_THROW(step(), ApplicationEnded);
        // The whole list is compared: the hook must have run exactly once, with the fatal status.
        // Tests that use this more than once therefore clear ended_ first.
        EXPECT_EQ(ended_, std::vector<int>{theorbitlounge::FATAL_STATUS});
        EXPECT_EQ(application_->state(), theorbitlounge::State::ended);
        return fatalReason();
    }

    // Declared first and so destroyed last: the files stay in place until the stage and the
    // application are gone.
    test_support::TempFolder temp_;
    test_support::LogLines logLines_;
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey_{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_{};
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> otherPublic_{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> otherSecret_{};
    std::shared_ptr<platform::display::Stage> stage_ = platform::display::Stage::create(Clock::instance());
    std::shared_ptr<theorbitlounge> application_;
    std::vector<int> ended_;
};

// The user folder starts empty, so there is no index to match the packaged one and the cache
// counts as stale. The verdict is expected both in the record and as "DIRTY" in the store.
TEST_F(LauncherTest, FirstStartLoadsThePackagedBootstrapWithAStaleVerdict) {
    ship();
    start();
    ASSERT_EQ(application_->state(), theorbitlounge::State::running);
    EXPECT_EQ(log(), "startup " + kFolder + ";");
    EXPECT_TRUE(application_->record().sdFilesOld);
    EXPECT_EQ(platform::system::LocalStore::getLocal("casino")->get("DIRTY"), platform::system::StoreValue(true));
    EXPECT_EQ(application_->splashView()->splash()->width(), 4) << "no screenshot on a stale cache";
    EXPECT_EQ(application_->brandName(), "goldharbor");
    // Asserted before the entry is used, because openEntry() returns null when no entry is open.
    ASSERT_NE(utils::Profiler::openEntry(), nullptr);
    EXPECT_EQ(utils::Profiler::openEntry()->name(), "PocketParlour");
    EXPECT_TRUE(application_->record().errorHandler());
    EXPECT_EQ(application_->scaleX(), 1) << "240 dpi is the authored density";
}

TEST_F(LauncherTest, ACurrentCacheLoadsTheUserCopyAndShowsTheScreenshot) {
    ship();
    downloadCurrentCache();
    const std::string bytes = fileBytes(fixture("good"));
    downloadPackage(bytes, sign(bytes));
    // The path is made of the casino folder, the screenshotLocation setting and the file name of
    // the "lobbyScreenShot" entry. It has to be written before start(), which seals the folder.
    temp_.write(fs::path("app") / kFolder / "screenshots/Lobby.bmpd", screenshotBytes());
    start();
    EXPECT_FALSE(application_->record().sdFilesOld);
    EXPECT_EQ(log(), "startup " + kFolder + ";");
    EXPECT_TRUE(fs::exists(userRoot() / kPackage)) << "a current user copy is kept and loaded";
    const auto& shot = application_->splashView()->splash();
    ASSERT_EQ(shot->width(), 2);
    EXPECT_EQ(shot->getPixel32(0, 0), 0xFFFF0000U) << "opaque whatever the alpha byte says";
    EXPECT_EQ(shot->getPixel32(1, 0), 0xFF0000FFU);
    EXPECT_TRUE(application_->splashView()->image()->smooth());
}

TEST_F(LauncherTest, AStaleCacheDeletesTheUserCopyFileOrFolder) {
    for (const bool folder : {false, true}) {
        ship();
        if (folder) {
            // Writing a file below the package's path turns that path itself into a folder, which
            // a plain file removal could not delete.
            temp_.write(fs::path("user") / kPackage / "inner/file", "x");
        } else {
            downloadPackage("stale bytes", "stale signature");
        }
        start();
        EXPECT_FALSE(fs::exists(userRoot() / kPackage)) << folder;
        EXPECT_EQ(log(), "startup " + kFolder + ";") << "the packaged copy";
        // The application is released before the stage is emptied, and the seal comes off last so
        // that the next pass can ship its files again.
        application_.reset();
        stage_->removeChildren();
        sealApplication(false);
    }
}

TEST_F(LauncherTest, AUserCopyThatFailsItsCheckIsLeftAndThePackagedCopyLoads) {
    const std::string good = fileBytes(fixture("good"));
    std::string changed = good;
    // One flipped bit leaves the length as it was, so only the signature can give the change away.
    changed[changed.size() / 2] ^= 0x01;
    // Each case fails the check for a different reason: no signature file, a valid signature by
    // the wrong key, a good signature over other bytes, and one that is a byte short.
    const struct {
        const char* what;
        std::string bytes;
        std::string signature;
    } cases[] = {
        {"unsigned", good, ""},
        {"signed by another key", good, sign(good, true)},
        {"changed after signing", changed, sign(good)},
        {"a signature of another length", good, sign(good).substr(1)},
    };
    for (const auto& c : cases) {
        ship();
        downloadCurrentCache();
        downloadPackage(c.bytes, c.signature);
        // downloadPackage() writes a signature file even for an empty signature, so the file is
        // removed to make the package truly unsigned.
        if (c.signature.empty()) {
            fs::remove(userRoot() / (kPackage + ".sig"));
        }
        start();
        EXPECT_EQ(application_->state(), theorbitlounge::State::running) << c.what;
        // The cache is current, so the copy is only passed over; it is a stale cache that has it
        // deleted.
        EXPECT_EQ(fileBytes(userRoot() / kPackage), c.bytes) << c.what << ": left in place";
        application_.reset();
        stage_->removeChildren();
        sealApplication(false);
    }
}

// There is nothing to fall back on behind the packaged copy, so a fault that is survivable in the
// user's copy is fatal here.
TEST_F(LauncherTest, APackagedCopyThatFailsItsCheckOrIsNoBootstrapEndsTheStart) {
    const struct {
        const char* what;
        std::string kind;
        bool signedWell;
        std::string reason;
    } cases[] = {
        {"unsigned", "good", false,
         "[UncaughtError] 0 Error the bootstrap package " + kPackage + " is not signed with the launcher's key"},
        {"no entry function", "no_entry", true, "[UncaughtError] 2124 Error the code package cannot be loaded: it has "
                                                "no entry function pp_code_package_entry"},
        {"not an IBootstrap", "not_bootstrap", true,
         "[UncaughtError] 0 Error the bootstrap package's main object is not an IBootstrap"},
    };
    for (const auto& c : cases) {
        ended_.clear();
        logLines_.lines.clear();
        ship(kShippedEntries, c.kind);
        if (!c.signedWell) {
            fs::remove(appRoot() / (kPackage + ".sig"));
        }
        sealApplication(true);
        make();
        // Start and first turn run in the same step, so a case may end in either: before the load
        // begins or when it completes.
        EXPECT_EQ(endsWith([&] {
                      application_->start(stage_);
                      turn();
                  }),
                  c.reason)
            << c.what;
        application_.reset();
        stage_->removeChildren();
        sealApplication(false);
    }
}

TEST_F(LauncherTest, BytesThatAreNotCodeEndTheStartAtTheLoad) {
    ship();
    const std::string text = "not a shared library";
    temp_.write(fs::path("app") / kPackage, text);
    // The text is properly signed and passes the check, which leaves the loading itself as the
    // only step that can object.
    temp_.write(fs::path("app") / (kPackage + ".sig"), sign(text));
    sealApplication(true);
    make();
    application_->start(stage_);
    // start() has only begun the load and returns normally; the error appears in the next turn.
    EXPECT_EQ(application_->state(), theorbitlounge::State::loading);
    const std::string reason = endsWith([&] { turn(); });
    EXPECT_TRUE(reason.starts_with("[UncaughtError] 2124 Error the code package cannot be loaded: ")) << reason;
}

TEST_F(LauncherTest, ConfigurationFaultsEndTheStartAndDeleteNothing) {
    // A stale cache would delete the bootstrap file's path: with no file name, the whole casino folder.
    const struct {
        const char* what;
        // An empty optional stands for a configuration file that does not exist, as opposed to one
        // with faulty content.
        std::optional<std::string> config;
        // Only the screenshot case needs a current cache: with a stale one no screenshot is shown,
        // and the missing setting would go unnoticed.
        bool current;
        std::string reason;
    } cases[] = {
        {"missing", std::nullopt, false, "bootstrapconfig.xml does not exist."},
        {"not well-formed", "<bootstrapconfig", false, "Error loading bootstrapconfig.xml"},
        {"no bootstrap entry", configuration(R"(<modules><file name="cleaner" filename="c.so"/></modules>)"), false,
         "[UncaughtError] 0 Error the configuration names no \"bootstrap\" package file"},
        {"a bootstrap entry without a file name", configuration(R"(<modules><file name="bootstrap"/></modules>)"),
         false, "[UncaughtError] 0 Error the configuration names no \"bootstrap\" package file"},
        {"a screenshot without its folder",
         configuration(R"(<file name="lobbyScreenShot" filename="L.bmpd"/><file name="bootstrap" filename="bootstrap.so"/>)"),
         true, "[UncaughtError] 0 Error the configuration names \"lobbyScreenShot\" but holds no \"screenshotLocation\""},
    };
    for (const auto& c : cases) {
        ended_.clear();
        logLines_.lines.clear();
        fs::remove_all(appRoot());
        // The complete package is shipped first and then only the configuration is replaced, so
        // that nothing else can be the cause of the end.
        ship();
        if (c.config) {
            temp_.write("app/bootstrapconfig.xml", *c.config);
        } else {
            fs::remove(appRoot() / "bootstrapconfig.xml");
        }
        fs::remove_all(userRoot());
        if (c.current) {
            downloadCurrentCache();
        }
        // The file lies inside the casino folder, next to where the package would be, so it would
        // be lost if that whole folder were deleted.
        temp_.write(fs::path("user") / kFolder / "lobby/data.bin", "kept");
        sealApplication(true);
        make();
        // No turn is needed: these faults must end the application within start() itself.
        EXPECT_EQ(endsWith([&] { application_->start(stage_); }), c.reason) << c.what;
        EXPECT_TRUE(fs::exists(userRoot() / kFolder / "lobby/data.bin")) << c.what << ": nothing deleted";
        application_.reset();
        stage_->removeChildren();
        sealApplication(false);
    }
}

TEST_F(LauncherTest, ADamagedStoreEndsTheStartAndIsLeftAsItWas) {
    ship();
    const std::string garbage(4096, 'q');
    // This is the file behind the "casino" store, which the launcher uses during its start.
    temp_.write("user/stores/casino.store", garbage);
    sealApplication(true);
    make();
    const std::string reason = endsWith([&] { application_->start(stage_); });
    EXPECT_TRUE(reason.starts_with("[UncaughtError] 0 Error storage file ")) << reason;
    // The store must be neither emptied nor written anew, so the bytes are compared as a whole.
    EXPECT_EQ(fileBytes(userRoot() / "stores/casino.store"), garbage);
}

TEST_F(LauncherTest, RestartDisposesThenUnloadsAfterTheDispatchAndReloadsFresh) {
    ship();
    sealApplication(true);
    make();
    application_->start(stage_);
    // Set before the turn that completes the load, so the package finds the value when it starts
    // up.
    application_->record().set("restartAfterMs", 10.0);
    turn();
    // Both counts are taken with one package running. After the restart they must be the same
    // again, or something of the old package was left behind.
    const std::size_t framesBefore = Clock::instance().frameListenerCount();
    const int childrenBefore = application_->contentGroup()->numChildren();
    // The fixture restarts itself from a clock callback of its own; the restart completes a turn later.
    turn(20);
    // The package has been disposed of, but its code is still on the call stack while the event is
    // dispatched, so unmapping it has to wait for the next turn.
    EXPECT_EQ(application_->state(), theorbitlounge::State::restarting);
    EXPECT_EQ(log(), "startup " + kFolder + ";dispose;");
    EXPECT_TRUE(application_->bootstrapLoader().loaded()) << "not unloaded inside the dispatch";
    // The record outlives the package; without this change the new one would read the same delay
    // and restart once more.
    application_->record().set("restartAfterMs", false);  // no more restarts
    turn();  // unload, reload
    turn();  // load complete
    EXPECT_EQ(application_->state(), theorbitlounge::State::running);
    EXPECT_EQ(log(), "startup " + kFolder + ";dispose;startup " + kFolder + ";");
    // If the library had stayed mapped, its static counter would have gone on to 2.
    EXPECT_EQ(application_->record().get("starts"), application::core::StartupRecord::Value(1.0))
        << "the package's static starts afresh";
    EXPECT_EQ(Clock::instance().frameListenerCount(), framesBefore) << "the old package's frame listener went";
    EXPECT_EQ(application_->contentGroup()->numChildren(), childrenBefore) << "and its node";
    // The package's node is the last child and the splash the one before it, hence the index
    // childrenBefore - 2.
    EXPECT_EQ(application_->contentGroup()->getChildAt(childrenBefore - 2), application_->splashView())
        << "the splash came to the front before the new package added its node";
    turn(500);  // the old package's timer, delayed call and tween would run now in unmapped code
    EXPECT_EQ(utils::Profiler::openEntry()->name(), "PocketParlour");
    // The entry of the first start is never closed, so the one opened by the restart becomes its
    // child.
    EXPECT_EQ(utils::Profiler::openEntry()->parent()->name(), "PocketParlour") << "nested beneath the first";
}

TEST_F(LauncherTest, UnloadingReallyUnmapsThePackage) {
    ship();
    start();
    EXPECT_TRUE(application_->bootstrapLoader().mapped());
    platform::events::Event restart("RESTART");
    application_->guard([&] { application_->dispatchEvent(restart); });
    // This turn unloads the old package and only begins the next load; the turn after the count
    // completes it. The memory map has to be read between the two.
    turn();
    // The loader now holds the second load; the first memory file is gone from the process.
    std::ifstream maps("/proc/self/maps");
    int packages = 0;
    for (std::string line; std::getline(maps, line);) {
        // Linux lists a mapping of a memory file under "/memfd:" and the name it was created with,
        // so each matching line is a piece of a package that is still mapped.
        packages += line.find("/memfd:pp-code-") != std::string::npos ? 1 : 0;
    }
    turn();
    EXPECT_EQ(application_->state(), theorbitlounge::State::running);
    EXPECT_EQ(packages, 0) << "between the unload and the next load nothing of a package is mapped";
}

TEST_F(LauncherTest, RestartWhileNoBootstrapRunsEndsTheApplication) {
    ship();
    sealApplication(true);
    make();
    // No turn follows, so the load has begun but no package has started, and there is nothing a
    // restart could dispose of.
    application_->start(stage_);
    platform::events::Event restart("RESTART");
    EXPECT_EQ(endsWith([&] { application_->guard([&] { application_->dispatchEvent(restart); }); }),
              "[UncaughtError] 0 Error \"RESTART\" while no bootstrap module runs");
    EXPECT_EQ(application_->bootstrapLoader().loaded(), false);
}

TEST_F(LauncherTest, TheRecordsErrorHandlerEndsTheApplication) {
    ship();
    start();
    const auto handler = application_->record().errorHandler();
    platform::ui::UncaughtErrorEvent fromEvent(
        std::make_shared<const platform::ui::ErrorEvent>(platform::ui::ErrorEvent::IO_ERROR, "lost", 2035));
    // The two forms of uncaught error read differently: an error event is reported by its number
    // alone, without a space before it, while a thrown error gives number, name and message.
    EXPECT_EQ(endsWith([&] { handler(fromEvent); }), "[UncaughtError]2035");
    // Both records are cleared, as endsWith() expects exactly one end and fatalReason() returns
    // the first line it finds.
    ended_.clear();
    logLines_.lines.clear();
    platform::ui::UncaughtErrorEvent fromError(
        std::make_exception_ptr(platform::lang::Error("broken", 1009, "TypeError")));
    EXPECT_EQ(endsWith([&] { handler(fromError); }), "[UncaughtError] 1009 TypeError broken");
}

TEST_F(LauncherTest, AStaleRestartDeletesTheUserCopyAgain) {
    ship();
    start();
    ASSERT_TRUE(application_->record().sdFilesOld);
    // Placed while the application is running, so only the restart can be what deletes it.
    downloadPackage("downloaded meanwhile", "x");
    platform::events::Event restart("RESTART");
    application_->guard([&] { application_->dispatchEvent(restart); });
    turn();
    EXPECT_FALSE(fs::exists(userRoot() / kPackage));
    turn();
    // A restart goes by the verdict in the record and does not work it out again, so clearing the
    // flag is enough to keep the copy that is placed next.
    application_->record().sdFilesOld = false;
    // The signature is far too short to pass, so this copy is tried, passed over and left in
    // place.
    downloadPackage("downloaded again", "x");
    application_->guard([&] { application_->dispatchEvent(restart); });
    turn();
    turn();
    EXPECT_TRUE(fs::exists(userRoot() / kPackage)) << "the record as the module left it";
    EXPECT_EQ(application_->state(), theorbitlounge::State::running) << "the bad user copy left, the packaged loaded";
}

}  // namespace
}  // namespace brx::corvid
