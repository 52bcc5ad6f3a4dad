#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "games/components/loader/BlockLoaderQueueManager.hpp"
#include "games/components/loader/StateLoadObject.hpp"
#include "games/framework/server/Publisher.hpp"
#include "games/interfaces/IActor.hpp"
#include "games/logicblocks/publishers/loader/PreloaderView.hpp"
#include "games/logicblocks/publishers/loader/VersionRecordStripper.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/host/FileResponse.hpp"
#include "platform/xml/Node.hpp"

namespace brx::corvid::games::components::loader {
class LoaderContainer;
}

namespace brx::corvid::games::logicblocks::publishers {

class ViewChangeServerCore;

// The view-driven file loader. Once the configuration's loadInfo section and the first "Refresh"
// answer are both in, it registers the declared files with the asset registry and loads them one at
// a time, view by view, announcing each view's level as soon as its files are in. It also carries
// the start-up object's file arrivals (configuration, rulesets, every other file) to their consumers.
// The version records come off arrivals in loader::VersionRecordStripper; the host's preloader and
// the splash are shown by loader::PreloaderView. Work per file is constant, so that a long file list
// costs no more than its length.
class NeoLoadServerCore : public framework::server::Publisher, public interfaces::IActor {
public:
    static constexpr std::string_view PUBLISHER_NAME = "PUBLISHER_NEOLOADER";
    // Payload: data::types::TransViewReady.
    static constexpr std::string_view SERVICE_ON_VIEW_READY = "ON_VIEW_READY";
    // No payload.
    static constexpr std::string_view SERVICE_COMPLETE = "COMPLETE";
    static constexpr std::string_view SERVICE_CONFIG_RECEIVED = "CONFIG_RECEIVED";
    static constexpr std::string_view SERVICE_RULESET_RECEIVED = "RULESET_RECEIVED";
    // Payload: a FileArrival whose request carries the resource id, its file name (without the base
    // address) and the arrived content type; the content is the stripped one.
    static constexpr std::string_view SERVICE_ON_FILE_LOADED = "ON_FILE_LOADED";
    static constexpr std::string_view SERVICE_ON_GOT_IT = "GOT_IT";
    // Payload: the loader's name (std::string).
    static constexpr std::string_view SERVICE_SHOW_LOADER = "SHOW_LOADER";
    static constexpr std::string_view SERVICE_HIDE_LOADER = "HIDE_LOADER";

    static constexpr std::string_view LEVEL_MUST_HAVE = "mustHave";
    static constexpr std::string_view LEVEL_NICE_TO_HAVE = "niceToHave";
    static constexpr std::string_view LEVEL_OTHER = "other";
    // The start-up object's files that the preloader counts ahead of the first view: the default
    // ruleset and the configuration (the game's ruleset, when it has one, is counted on top).
    static constexpr int START_UP_FILES = 2;

    // What CONFIG_RECEIVED, RULESET_RECEIVED, GOT_IT and ON_FILE_LOADED carry.
    using FileArrival = loader::VersionRecordStripper::FileArrival;

    NeoLoadServerCore();

    void defineServices() override;
    void dispose() override;

    // True once the view's mustHave block has been announced.
    bool isViewReady(std::string_view view) const;

    bool canShow() const override { return true; }
    bool canDo() const override { return true; }
    bool isReady() const override { return configured_; }
    bool canConfig() const override { return !configured_ && answerSeen_ && sectionSeen_; }

    const components::loader::BlockLoaderQueueManager& queueManager() const noexcept { return queue_; }
    // The files of the first view and the start-up object's chain.
    int preloadCount() const noexcept { return preloadCount_; }
    const std::shared_ptr<platform::display::MovieClip>& splash() const noexcept {
        return preloader_.splash();
    }

private:
    using TransportLayer = framework::server::TransportLayer;
    using Item = components::loader::BlockLoaderQueueManager::Item;
    using Files = components::loader::StateLoadObject::Files;

    void onGotIt(TransportLayer& record);
    void onLoadPriorities(TransportLayer& record);
    void onRefresh(TransportLayer& record);
    void onViewChange(TransportLayer& record);

    void setUpWhenReady();
    void setUp(const platform::xml::Node& loadInfo);
    void registerResources(const platform::xml::Node& loadInfo) const;
    void queueViews(const platform::xml::Node& loadInfo);
    void queueFiles(const std::string& view, const Files& files, std::string_view level);

    void request(const components::loader::LoaderContainer& resource) const;
    // Gives the content to every resource of the arrived file; returns the file's name.
    std::string deliver(const FileArrival& arrival);
    // Whether the current item waits for the file of that name.
    bool awaits(const std::string& fileName) const;
    // Finishes the current item and every already loaded one after it; null when the queue is done.
    std::shared_ptr<components::loader::LoaderContainer> finishAndFindNext();
    void announceBlock(const std::string& view, const std::string& level);
    void reorderQueue(std::string_view view);

    void showPreloader(int fileCount);
    void hidePreloader();

    ViewChangeServerCore& viewPublisher() const;
    int queuedMustHaveToLoad(std::string_view view) const;

    bool configured_ = false;
    bool answerSeen_ = false;
    bool sectionSeen_ = false;
    std::optional<platform::xml::Node> section_;
    bool firstShow_ = false;
    std::set<std::string, std::less<>> readyViews_;
    int preloadCount_ = 0;
    components::loader::BlockLoaderQueueManager queue_;
    loader::PreloaderView preloader_;

    // The last reordering: for which view and load record, and the queue's order just after it. A
    // reordering is a stable sort, so while the queue has only lost items from its front since, it
    // is in that order still and need not be sorted again (announcing a block does it every time).
    struct Reordered {
        std::string view;
        std::shared_ptr<const components::loader::StateLoadObject> state;
        std::uint64_t orderVersion = 0;
    };
    std::optional<Reordered> reordered_;
};

}  // namespace brx::corvid::games::logicblocks::publishers
