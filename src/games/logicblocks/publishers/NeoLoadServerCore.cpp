/*
 * Waits for the load section and the first refresh, then registers the files, queues them view by
 * view and requests the first. From there each awaited arrival drives the next step: its content
 * is delivered, the current queue item is finished, completed blocks are announced and the next
 * file not yet loaded is requested, until the queue runs out and COMPLETE is sent. View changes
 * only reorder the queue and adjust the preloader; they send no request. The queue and the shared
 * registry of resources and view records tie these steps together.
 */
#include "games/logicblocks/publishers/NeoLoadServerCore.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "games/components/loader/TheMostIntelligentLoader.hpp"
#include "games/framework/CorvidReference.hpp"
#include "games/framework/Diplomat.hpp"
#include "games/framework/IKickStart.hpp"
#include "games/framework/ModuleReference.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/data/ResponseDataCore.hpp"
#include "games/logicblocks/data/types/TransViewReady.hpp"
#include "games/logicblocks/publishers/ResponseServerCore.hpp"
#include "games/logicblocks/publishers/ViewChangeServerCore.hpp"
#include "platform/host/FileRequest.hpp"
#include "platform/lang/Conversions.hpp"

namespace brx::corvid::games::logicblocks::publishers {

using components::loader::BlockLoaderQueueItem;
using components::loader::LoaderContainer;
using components::loader::StateLoadObject;
using components::loader::TheMostIntelligentLoader;
using framework::CorvidReference;
using framework::Diplomat;
using framework::IKickStart;
using loader::PreloaderView;
using platform::host::FileRequest;
using platform::host::FileResponse;
using platform::xml::Node;

namespace {

TheMostIntelligentLoader& registry() {
    return TheMostIntelligentLoader::instance();
}

// Comma-separated, with no trimming; empty text is no list at all.
std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) {
        return parts;
    }
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is npos - start, which substr cuts down to the rest of
        // the text. "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// A missing or empty attribute becomes an empty optional, so callers can test for "no files"
// directly.
StateLoadObject::Files fileList(const Node& view, std::string_view level) {
    std::vector<std::string> files = split(view.child("files").attributeOr(level, ""));
    return files.empty() ? StateLoadObject::Files() : StateLoadObject::Files(std::move(files));
}

std::vector<std::string> componentList(const Node& view, std::string_view level) {
    return split(view.child("components").attributeOr(level, ""));
}

std::size_t count(const StateLoadObject::Files& files) {
    return files ? files->size() : 0;
}

std::vector<Node> views(const Node& loadInfo) {
    return loadInfo.child("states").children("view");
}

// The first view with the id wins. No match gives a default Node instead of an error, which lets
// setUp report a missing first view in its own words.
Node findView(const Node& loadInfo, std::string_view id) {
    for (const Node& view : views(loadInfo)) {
        if (view.attributeOr("id", "") == id) {
            return view;
        }
    }
    return {};
}

// Whatever is neither XML nor binary is requested as package content, an empty or unknown type
// included.
FileRequest::ContentType contentType(std::string_view type) {
    if (type == LoaderContainer::TYPE_XML) {
        return FileRequest::XML_CONTENT;
    }
    if (type == LoaderContainer::TYPE_BIN) {
        return FileRequest::BIN_CONTENT;
    }
    return FileRequest::PACKAGE_CONTENT;
}

}  // namespace

NeoLoadServerCore::NeoLoadServerCore() : Publisher(PUBLISHER_NAME), preloader_(*this) {
    setClassDescription("brx.corvid.games.logicblocks.publishers.NeoLoadServerCore");
}

void NeoLoadServerCore::defineServices() {
    registerService<data::types::TransViewReady>(SERVICE_ON_VIEW_READY);
    registerService(SERVICE_COMPLETE);
    registerService<FileArrival>(SERVICE_CONFIG_RECEIVED);
    registerService<FileArrival>(SERVICE_RULESET_RECEIVED);
    registerService<FileArrival>(SERVICE_ON_FILE_LOADED);
    registerService<FileArrival>(SERVICE_ON_GOT_IT);
    registerService<std::string>(SERVICE_SHOW_LOADER);
    registerService<std::string>(SERVICE_HIDE_LOADER);
    // The loader subscribes to its own service: an arrival published there comes back in through
    // onGotIt.
    Diplomat::subscribe(this, &NeoLoadServerCore::onGotIt, PUBLISHER_NAME, SERVICE_ON_GOT_IT);
    Diplomat::subscribe(this, &NeoLoadServerCore::onLoadPriorities, agents::ConfigAgentCore::PUBLISHER_NAME,
                        agents::ConfigAgentCore::SERVICE_LOAD_PRIORITIES);
    Diplomat::subscribe(this, &NeoLoadServerCore::onRefresh, ResponseServerCore::PUBLISHER_NAME,
                        ResponseServerCore::SERVICE_REFRESH);
    Diplomat::subscribe(this, &NeoLoadServerCore::onViewChange, ViewChangeServerCore::PUBLISHER_NAME,
                        ViewChangeServerCore::SERVICE_UPDATE);
}

void NeoLoadServerCore::dispose() {
    section_.reset();
    queue_.blQueue().clear();
    Publisher::dispose();
}

bool NeoLoadServerCore::isViewReady(std::string_view view) const {
    return readyViews_.contains(view);
}

// Set-up

void NeoLoadServerCore::onLoadPriorities(TransportLayer& record) {
    const auto& section = record.dataAs<agents::ConfigAgentCore::Section>();
    // An empty section still counts as seen, so set-up runs and reports the missing first view
    // instead of waiting for ever.
    section_ = section.empty() ? Node() : section.front();
    sectionSeen_ = true;
    setUpWhenReady();
}

void NeoLoadServerCore::onRefresh(TransportLayer&) {
    answerSeen_ = true;
    setUpWhenReady();
}

void NeoLoadServerCore::setUpWhenReady() {
    // The two records may come in either order, and only the later one passes this test. Once
    // configured_ is set, further refreshes do nothing here; if setUp throws before that, the next
    // record tries again.
    if (canConfig()) {
        setUp(section_.value_or(Node()));
    }
}

void NeoLoadServerCore::setUp(const Node& loadInfo) {
    // The checks come before configured_ and before any registration, so a rejected section leaves
    // the registry and the queue as they were.
    const Node preload = findView(loadInfo, ViewChangeServerCore::PRELOAD);
    if (!fileList(preload, LEVEL_MUST_HAVE)) {
        throw std::runtime_error("The loadInfo section declares no view " +
                                 std::string(ViewChangeServerCore::PRELOAD) + " with mustHave files. - " +
                                 toString());
    }
    // The start-up object keeps arrivals under its own ids for itself: such a file would never come.
    for (const Node& resource : loadInfo.child("resources").children("resource")) {
        const std::string_view id = resource.attributeOr("id", "");
        for (const std::string_view reserved :
             {IKickStart::CONFIG_ID, IKickStart::DEFAULT_RULESET_ID, IKickStart::RULESET_ID}) {
            if (id == reserved) {
                throw std::runtime_error("The resource id [" + std::string(id) +
                                         "] is reserved for the start-up object's own files. - " +
                                         toString());
            }
        }
    }
    // Set ahead of the work below, so that a failure there cannot lead to a second run that queues
    // the same files again.
    configured_ = true;
    registerResources(loadInfo);
    queueViews(loadInfo);
    // A first view with 3 mustHave files in a game with its own ruleset gives 3 + 2 + 1 = 6.
    preloadCount_ = static_cast<int>(count(fileList(preload, LEVEL_MUST_HAVE))) + START_UP_FILES +
                    (framework::ModuleReference::moduleInfo().hasRuleSet() ? 1 : 0);
    // loadInfo stays valid after this, because value_or in setUpWhenReady passed a copy and not a
    // reference into section_.
    section_.reset();
    firstShow_ = true;
    // This is the one request that no arrival triggers; later ones come from onGotIt, so the queue
    // has a single file under way at a time.
    if (const Item first = queue_.getNextItem()) {
        request(*registry().getResourceContainer(first->name()));
    }
}

void NeoLoadServerCore::registerResources(const Node& loadInfo) const {
    for (const Node& resource : loadInfo.child("resources").children("resource")) {
        const std::string_view id = resource.attributeOr("id", "");
        // An absent proxy is passed on as nullopt and an empty one as empty text, so the registry
        // can tell them apart.
        const auto proxy = resource.attribute("proxy");
        registry().addResource(id, resource.attributeOr("name", ""), resource.attributeOr("type", ""),
                               platform::lang::textToUint32(resource.attributeOr("fileSize", "")),
                               proxy ? std::optional<std::string>(*proxy) : std::nullopt, false);
        for (const Node& asset : resource.children("asset")) {
            const auto assetProxy = asset.attribute("proxy");
            registry().addAsset(asset.attributeOr("id", ""), id, asset.attributeOr("classname", ""),
                                asset.attributeOr("type", ""),
                                assetProxy ? std::optional<std::string>(*assetProxy) : std::nullopt);
        }
    }
}

void NeoLoadServerCore::queueViews(const Node& loadInfo) {
    std::vector<std::string> freeFiles;
    std::vector<std::string> freeComponents;
    // Free games are looked at once, during set-up; those that a later answer brings do not change
    // the queue.
    const auto& freeGames =
        Diplomat::publisherByName<data::ResponseDataCore>(data::ResponseDataCore::PUBLISHER_NAME)
            ->freeGames();
    if (freeGames && freeGames->numberOf() > 0) {
        const Node freeView = findView(loadInfo, ViewChangeServerCore::FREEGAMES);
        freeFiles = fileList(freeView, LEVEL_MUST_HAVE).value_or(std::vector<std::string>{});
        freeComponents = componentList(freeView, LEVEL_MUST_HAVE);
    }
    for (const Node& view : views(loadInfo)) {
        const std::string id(view.attributeOr("id", ""));
        // The free-games view gets no items of its own. Its mustHave files travel with the other
        // views when free games are waiting, and otherwise are not queued from this view at all.
        if (id == ViewChangeServerCore::FREEGAMES) {
            continue;
        }
        Files mustHave = fileList(view, LEVEL_MUST_HAVE);
        std::vector<std::string> componentsMust = componentList(view, LEVEL_MUST_HAVE);
        // Free-games files go in front: f1,f2 and a view's own m1 become f1,f2,m1, and a view
        // without mustHave files gets f1,f2. Duplicates are kept, as finishAndFindNext passes over
        // items whose resource is already loaded. The first view is left out, so it does not wait
        // for them.
        if (id != ViewChangeServerCore::PRELOAD && !freeFiles.empty()) {
            std::vector<std::string> files = freeFiles;
            if (mustHave) {
                files.insert(files.end(), mustHave->begin(), mustHave->end());
            }
            mustHave = std::move(files);
        }
        if (id != ViewChangeServerCore::PRELOAD && !freeComponents.empty()) {
            componentsMust.insert(componentsMust.begin(), freeComponents.begin(), freeComponents.end());
        }
        const auto record = registry().addStateToLoad(id, mustHave, fileList(view, LEVEL_NICE_TO_HAVE),
                                                      fileList(view, LEVEL_OTHER), std::move(componentsMust),
                                                      componentList(view, LEVEL_NICE_TO_HAVE),
                                                      componentList(view, LEVEL_OTHER));
        queueFiles(id, record->mustHave, LEVEL_MUST_HAVE);
        queueFiles(id, record->niceToHave, LEVEL_NICE_TO_HAVE);
        queueFiles(id, record->other, LEVEL_OTHER);
    }
}

void NeoLoadServerCore::queueFiles(const std::string& view, const Files& files, std::string_view level) {
    for (const std::string& file : files.value_or(std::vector<std::string>{})) {
        registry().getResourceContainer(file);
        queue_.add(std::make_shared<BlockLoaderQueueItem>(view, file, std::string(level)));
    }
}

// Loading

void NeoLoadServerCore::request(const LoaderContainer& resource) const {
    // The base address is added only here. The resource keeps its bare file name, which is what
    // deliver and awaits work with.
    CorvidReference::corvid().server().loadFile(
        FileRequest{resource.idName, framework::ModuleReference::moduleInfo().url() + resource.fileName,
                    contentType(resource.type)});
}

void NeoLoadServerCore::onGotIt(TransportLayer& record) {
    const FileArrival arrival = loader::VersionRecordStripper::strip(record.dataAs<FileArrival>());
    const std::string& id = arrival->request.id;
    if (arrival->failed()) {
        // Stored as loaded it would hand out nothing for good; the loading halts here instead.
        throw std::runtime_error("The file [" + id + "] could not be loaded: " + arrival->failure + " - " +
                                 toString());
    }
    // Delivery comes before the queue moves on, so the consumers of a file have its content before
    // the block it completes is announced.
    const std::string fileName = deliver(arrival);
    if (id == PreloaderView::SPLASH_RESOURCE) {
        preloader_.takeSplash();
    }
    // Nothing waits for it before set-up or after the queue is done; and a file that the current
    // item does not wait for must not finish it, or two requests would be out at once.
    if (!awaits(fileName)) {
        return;
    }
    if (const auto next = finishAndFindNext()) {
        request(*next);
    } else {
        hidePreloader();
        syndicate(*this, SERVICE_COMPLETE);
    }
}

// Every resource of the arrived file's name gets the content, each under its own id.
std::string NeoLoadServerCore::deliver(const FileArrival& arrival) {
    const std::string fileName = registry().getResourceContainer(arrival->request.id)->fileName;
    for (const auto& resource : registry().resourcesOfFile(fileName)) {
        resource->setContent(*arrival);
        // Each resource gets its own copy of the arrival, because the request inside is rewritten;
        // a subscriber that keeps one must not see it change for the next resource. Two resources
        // that share one file lead to two ON_FILE_LOADED messages from a single download.
        auto loaded = std::make_shared<FileResponse>(*arrival);
        loaded->request = FileRequest{resource->idName, resource->fileName, arrival->request.contentType};
        publish(SERVICE_ON_FILE_LOADED, FileArrival(std::move(loaded)));
    }
    return fileName;
}

bool NeoLoadServerCore::awaits(const std::string& fileName) const {
    const Item& current = queue_.current();
    // Compares file names and not ids: if the current item names another resource of the same
    // file, deliver has filled that one too, and the item is done.
    return current && registry().getResourceContainer(current->name())->fileName == fileName;
}

std::shared_ptr<LoaderContainer> NeoLoadServerCore::finishAndFindNext() {
    for (;;) {
        // Needs a current item. The awaits check in onGotIt ensures it for the first turn, and
        // getNextItem supplies it for the following ones.
        const Item finished = queue_.current();
        if (!queue_.blockHasOtherFiles(*finished)) {
            // Must happen before the next item is taken, since announceBlock may reorder the queue
            // and thereby decide which item that is.
            announceBlock(finished->id(), finished->type());
        }
        const Item next = queue_.getNextItem();
        if (!next) {
            return nullptr;
        }
        auto resource = registry().getResourceContainer(next->name());
        // With A just arrived, B already loaded and C not, the loop finishes A and B, announces
        // each block that this completes, and returns C.
        if (!resource->loaded) {
            return resource;
        }
    }
}

void NeoLoadServerCore::announceBlock(const std::string& view, const std::string& level) {
    const auto state = registry().getStateToLoad(view);
    std::vector<std::string> components;
    if (state) {
        components = level == LEVEL_MUST_HAVE      ? state->componentsMust
                     : level == LEVEL_NICE_TO_HAVE ? state->componentsNice
                                                   : state->componentsOther;
    }
    // Recorded before publishing, so a subscriber that calls isViewReady from its handler already
    // gets true.
    if (level == LEVEL_MUST_HAVE) {
        readyViews_.insert(view);
    }
    publish(SERVICE_ON_VIEW_READY, data::types::TransViewReady{view, level, std::move(components)});
    // Once a block of the first view is in, the files of the view now showing move forward. A
    // block of another view ends the first-show phase instead, after which onViewChange starts to
    // reorder and to open the preloader itself.
    if (view == ViewChangeServerCore::PRELOAD) {
        reorderQueue(viewPublisher().view());
    } else {
        firstShow_ = false;
    }
    // A mustHave block loaded ahead for some other view leaves the preloader up; only the current
    // view's block closes it.
    if (level == LEVEL_MUST_HAVE && view == viewPublisher().view()) {
        hidePreloader();
    }
}

// The view's own items first, then other views' items of the same files at the same levels.
void NeoLoadServerCore::reorderQueue(std::string_view view) {
    try {
        const auto state = registry().getStateToLoad(view);
        if (!state) {
            return;
        }
        if (reordered_ && reordered_->view == view && reordered_->state == state &&
            reordered_->orderVersion == queue_.blQueue().orderVersion()) {
            return;
        }
        // Forgotten before sorting starts, so that a failure halfway leaves no note of an order
        // that was never reached.
        reordered_.reset();
        // Runs from least to most urgent, because each later sort puts its items ahead of those
        // moved before.
        const std::array<std::pair<const Files*, std::string_view>, 3> levels{
            {{&state->other, LEVEL_OTHER},
             {&state->niceToHave, LEVEL_NICE_TO_HAVE},
             {&state->mustHave, LEVEL_MUST_HAVE}}};
        for (const auto& [files, level] : levels) {
            if (*files) {
                queue_.reprioritiseItemsByName(**files, level);
            }
        }
        // Comes last so that the view's own items win. If view V needs b and the mustHave queue is
        // W:a, W:b, V:b, sorting by name gives W:b, V:b, W:a, and sorting by id then gives V:b,
        // W:b, W:a.
        queue_.reprioritiseItemsByID(view);
        reordered_ = Reordered{std::string(view), state, queue_.blQueue().orderVersion()};
    } catch (...) {
        // A reordering that fails leaves the order reached so far; loading goes on.
    }
}

// View changes

void NeoLoadServerCore::onViewChange(TransportLayer& record) {
    const std::string& view = record.dataAs<std::string>();
    const auto state = registry().getStateToLoad(view);
    if (!state) {
        return;
    }
    // During the first show the first view's files keep their lead and only the host preloader's
    // count is raised: with preloadCount_ 6 and 4 mustHave files it becomes 10. The new view's own
    // files move up later, when announceBlock finishes a block of the first view.
    if (firstShow_) {
        if (view != ViewChangeServerCore::PRELOAD) {
            reorderQueue(ViewChangeServerCore::PRELOAD);
            CorvidReference::corvid().preloader().setFileCount(preloadCount_ +
                                                               static_cast<int>(count(state->mustHave)));
        }
        return;
    }
    reorderQueue(view);
    if (const int missing = queuedMustHaveToLoad(view); missing > 0) {
        showPreloader(missing + 1);
    }
}

int NeoLoadServerCore::queuedMustHaveToLoad(std::string_view view) const {
    const auto& queued = queue_.queue();
    // Counts queue items, not distinct files, so a file listed twice for the view counts twice.
    // Files that already came in for another view are left out.
    return static_cast<int>(std::count_if(queued.begin(), queued.end(), [view](const Item& item) {
        return item->id() == view && item->type() == LEVEL_MUST_HAVE &&
               !registry().getResourceContainer(item->name())->loaded;
    }));
}

// The host's preloader and the splash

void NeoLoadServerCore::showPreloader(int fileCount) {
    if (preloader_.open(fileCount)) {
        publish(SERVICE_SHOW_LOADER, std::string(PUBLISHER_NAME));
    }
    // Runs whatever open returned, so the text follows the current view on each call.
    preloader_.dress(firstShow_, viewPublisher().viewText());
}

void NeoLoadServerCore::hidePreloader() {
    preloader_.close();
    // Sent without checking whether a loader was shown, and again when the queue is done, so
    // subscribers must cope with repeated hides.
    publish(SERVICE_HIDE_LOADER, std::string(PUBLISHER_NAME));
    preloader_.removeSplash();
}

ViewChangeServerCore& NeoLoadServerCore::viewPublisher() const {
    // Looked up by name at each use and dereferenced at once, so that publisher must be registered
    // before a view change or a finished block gets here.
    return *Diplomat::publisherByName<ViewChangeServerCore>(ViewChangeServerCore::PUBLISHER_NAME);
}

}  // namespace brx::corvid::games::logicblocks::publishers
