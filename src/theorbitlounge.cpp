#include "theorbitlounge.hpp"

#include <exception>
#include <utility>

#include "application/LobbyScreenshot.hpp"
#include "application/dpi/DPIOverride.hpp"
#include "platform/lang/Error.hpp"
#include "platform/log/Logger.hpp"
#include "platform/system/Folders.hpp"
#include "platform/system/PathRefused.hpp"
#include "platform/time/Clock.hpp"
#include "platform/xml/XmlError.hpp"
#include "utils/Profiler.hpp"

namespace brx::corvid {

using application::core::IBootstrap;
using platform::events::Event;
using platform::system::Folders;
using platform::ui::ErrorEvent;
using platform::ui::UncaughtErrorEvent;

namespace {

platform::ui::Application::Settings launcherSettings() {
    platform::ui::Application::Settings settings;
    settings.applicationDPI = 240;
    settings.splashScreenScaleMode = "none";
    settings.splashScreenMinimumDisplayTime = 0;
    settings.resizeForSoftKeyboard = true;
    return settings;
}

// Depth first, an element before its children.
platform::xml::Node firstNamedUnder(const platform::xml::Node& node, std::string_view key) {
    for (const platform::xml::Node& child : node.children()) {
        if (child.attribute("name") == key) {
            return child;
        }
        if (const platform::xml::Node found = firstNamedUnder(child, key)) {
            return found;
        }
    }
    return {};
}

std::string uncaughtMessage(const UncaughtErrorEvent& event) {
    if (event.errorEvent()) {
        return "[UncaughtError]" + std::to_string(event.errorEvent()->errorID());
    }
    try {
        std::rethrow_exception(event.error());
    } catch (const platform::lang::Error& error) {
        return "[UncaughtError] " + std::to_string(error.errorID()) + " " + error.name() + " " + error.what();
    } catch (const std::exception& error) {
        return "[UncaughtError] 0 Error " + std::string(error.what());
    } catch (...) {
        return "[UncaughtError] a value that is not an error";
    }
}

}  // namespace

theorbitlounge::theorbitlounge(Options options)
    : Application(launcherSettings()),
      options_(std::move(options)),
      userRoot_(Folders::userDirectory(), "the user directory"),
      applicationRoot_(Folders::applicationDirectory(), "the application directory"),
      popUpManager_(platform::ui::PopUpManager::instance()),
      dragManager_(platform::ui::DragManager::instance()) {
    setRuntimeDPIProvider(std::make_shared<application::dpi::DPIOverride>());
    addEventListener(INITIALIZE, this, &theorbitlounge::initializeHandler);
}

// The package's main object goes before the package it lives in.
theorbitlounge::~theorbitlounge() {
    bootstrap_.reset();
    removeEventListeners(this);
    uncaughtErrorEvents().removeEventListeners(this);
    loader_.removeEventListeners(this);
}

void theorbitlounge::createChildren() {
    Application::createChildren();
    auto picture = options_.splashPicture ? options_.splashPicture->clone() : nullptr;
    splashView_ = std::make_shared<LoaderView>(options_.backgroundColour, std::move(picture));
    splashView_->setPercentWidth(100);
    splashView_->setPercentHeight(100);
    contentGroup()->addChild(splashView_);
}

platform::xml::Node theorbitlounge::findNamed(const platform::xml::Node& root, std::string_view key) {
    return firstNamedUnder(root, key);
}

std::optional<std::string> theorbitlounge::getPathFromXML(const platform::xml::Node& root, std::string_view key) {
    const platform::xml::Node found = findNamed(root, key);
    if (!found) {
        return std::nullopt;
    }
    return std::string(found.attributeOr("filename", ""));
}

void theorbitlounge::initializeHandler(Event&) {
    state_ = State::starting;
    utils::Profiler::enabled = true;
    utils::Profiler::enter(PROFILE_ENTRY);
    addEventListener(RESTART, this, &theorbitlounge::restart);
    uncaughtErrorEvents().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                           &theorbitlounge::uncaughtErrorHandler);
    record_.sdFilesOld = false;
    readConfiguration();
    record_.errorHandler_ = [this](Event& event) { uncaughtErrorHandler(event); };
    record_.appDomain_ = platform::system::CodeDomain::createChild();

    const platform::xml::Node root = record_.bootStrapConfig->root();
    brandName_ = std::string(root.attributeOr("casinoId", ""));
    casinoFolder_ = std::string(root.attributeOr("rootFolder", "")) + "/" +
                    std::string(root.attributeOr("casinoFolder", "")) + "/" + brandName_ + "/";
    cleaner_ = std::make_unique<cleaner::Cleaner>();
    cleaner_->init(casinoFolder_, brandName_);
    record_.sdFilesOld = cleaner_->isDirty();
    if (!record_.sdFilesOld) {
        loadScreenShot();
    }
    loadBootstrap();
}

void theorbitlounge::readConfiguration() {
    if (!applicationRoot_.holdsFile(CONFIG_FILE)) {
        onInitFatalError(std::string(CONFIG_FILE) + " does not exist.");
    }
    try {
        record_.bootStrapConfig = std::make_shared<const platform::xml::Document>(
            platform::xml::Document::parse(applicationRoot_.readAll(CONFIG_FILE, MAX_CONFIG_BYTES)));
    } catch (const std::exception&) {
        onInitFatalError("Error loading " + std::string(CONFIG_FILE));
    }
}

void theorbitlounge::loadScreenShot() {
    const platform::xml::Node root = record_.bootStrapConfig->root();
    const std::optional<std::string> name = getPathFromXML(root, "lobbyScreenShot");
    if (!name || name->empty()) {
        return;
    }
    const platform::xml::Node location = findNamed(root, "screenshotLocation");
    if (!location) {
        failUncaught("the configuration names \"lobbyScreenShot\" but holds no \"screenshotLocation\"");
    }
    const std::optional<Located> file =
        resolvePath(casinoFolder_ + "/" + std::string(location.attributeOr("value", "")) + "/" + *name);
    if (!file) {
        return;
    }
    std::shared_ptr<platform::display::BitmapData> picture;
    try {
        picture = application::LobbyScreenshot::decode(
            file->root->readAll(file->name, application::LobbyScreenshot::MAX_FILE_BYTES));
    } catch (const std::exception&) {
        // A damaged or oversized picture is no picture: the splash keeps its own.
    }
    if (picture) {
        splashView_->setSplash(std::move(picture));
        splashView_->image()->setSmooth(true);
    }
}

void theorbitlounge::loadBootstrap() {
    const platform::xml::Node root = record_.bootStrapConfig->root();
    const std::optional<std::string> bootstrapFile = getPathFromXML(root, "bootstrap");
    // Checked before anything is deleted: with no file name the path would be the casino folder.
    if (!bootstrapFile || bootstrapFile->empty()) {
        failUncaught("the configuration names no \"bootstrap\" package file");
    }
    const std::string path = casinoFolder_ + *bootstrapFile;
    if (record_.sdFilesOld) {
        removeDirtyFile(path);
    }
    const std::optional<Located> file = resolvePathAndClean(path);
    if (!file) {
        failUncaught("app:/" + path + " does not exist.");
    }
    std::optional<std::string> bytes = signedBytes(*file);
    if (!bytes && file->user) {
        // A user copy that fails its check stays where it is; the packaged copy stands in.
        if (applicationRoot_.holdsFile(path)) {
            bytes = signedBytes({&applicationRoot_, path, false});
        }
    }
    if (!bytes) {
        failUncaught("the bootstrap package " + path + " is not signed with the launcher's key");
    }
    state_ = State::loading;
    loader_.addEventListener(Event::COMPLETE, this, &theorbitlounge::onBootStrapLoaded);
    loader_.loadBytes(std::move(*bytes), record_.appDomain_);
}

std::optional<std::string> theorbitlounge::signedBytes(const Located& file) const {
    try {
        std::string bytes = file.root->readAll(file.name, MAX_PACKAGE_BYTES);
        const std::string signature = file.root->readAll(
            file.name + std::string(SIGNATURE_SUFFIX), platform::system::CodeSignature::SIGNATURE_BYTES);
        if (platform::system::CodeSignature::verify(bytes, signature, options_.publicKey)) {
            return bytes;
        }
    } catch (const platform::system::PathRefused&) {
    }
    return std::nullopt;
}

std::optional<theorbitlounge::Located> theorbitlounge::resolvePath(const std::string& path) const {
    if (userRoot_.holdsFile(path)) {
        return Located{&userRoot_, path, true};
    }
    if (applicationRoot_.holdsFile(path)) {
        return Located{&applicationRoot_, path, false};
    }
    return std::nullopt;
}

std::optional<theorbitlounge::Located> theorbitlounge::resolvePathAndClean(const std::string& path) const {
    if (userRoot_.holdsFile(path)) {
        if (record_.sdFilesOld && applicationRoot_.holdsFile(path)) {
            userRoot_.removeEntry(path);
            return Located{&applicationRoot_, path, false};
        }
        return Located{&userRoot_, path, true};
    }
    if (applicationRoot_.holdsFile(path)) {
        return Located{&applicationRoot_, path, false};
    }
    return std::nullopt;
}

void theorbitlounge::removeDirtyFile(const std::string& path) const {
    userRoot_.removeEntry(path);
}

void theorbitlounge::onBootStrapLoaded(Event&) {
    loader_.removeEventListener(Event::COMPLETE, this, &theorbitlounge::onBootStrapLoaded);
    loader_.addEventListener(ErrorEvent::IO_ERROR, this, &theorbitlounge::onIOError);
    record_.casinoFolder = casinoFolder_;
    bootstrap_ = std::static_pointer_cast<IBootstrap>(loader_.content(IBootstrap::INTERFACE_NAME, IBootstrap::VERSION));
    if (!bootstrap_) {
        failUncaught("the bootstrap package's main object is not an IBootstrap");
    }
    state_ = State::running;
    const platform::lang::DomainScope package(record_.appDomain_->tag());
    bootstrap_->startup(record_);
}

void theorbitlounge::restart(Event&) {
    if (!bootstrap_) {
        failUncaught("\"RESTART\" while no bootstrap module runs");
    }
    state_ = State::restarting;
    {
        const platform::lang::DomainScope package(record_.appDomain_->tag());
        bootstrap_->dispose();
    }
    bootstrap_.reset();
    // The dispatch returns into the package's code: it is unloaded once the loop has it back.
    const platform::lang::DomainScope application(0);
    platform::time::Clock::instance().callLater(0, [this] { finishRestart(); });
}

void theorbitlounge::finishRestart() {
    loader_.removeEventListeners(this);
    loader_.unloadAndStop();
    utils::Profiler::enter(PROFILE_ENTRY);
    contentGroup()->addChild(splashView_);
    record_.appDomain_ = platform::system::CodeDomain::createChild();
    loadBootstrap();
}

void theorbitlounge::uncaughtErrorHandler(Event& event) {
    event.preventDefault();
    if (const auto* uncaught = dynamic_cast<const UncaughtErrorEvent*>(&event)) {
        onInitFatalError(uncaughtMessage(*uncaught));
    }
    onInitFatalError("[UncaughtError] " + event.toString());
}

void theorbitlounge::failUncaught(const std::string& message) {
    UncaughtErrorEvent event(std::make_exception_ptr(platform::lang::Error(message)));
    uncaughtErrorHandler(event);
    onInitFatalError(message);
}

void theorbitlounge::onIOError(Event& event) {
    onInitFatalError(event.toString());
}

void theorbitlounge::onInitFatalError(const std::string& message) {
    state_ = State::ended;
    platform::log::Logger("launcher").error("{0}", {message});
    exit(FATAL_STATUS);
}

}  // namespace brx::corvid
