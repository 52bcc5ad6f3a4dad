#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/base/BaseClass.hpp"
#include "games/base/SingletonSlot.hpp"
#include "games/components/loader/FContainer.hpp"
#include "games/components/loader/LoaderContainer.hpp"
#include "games/components/loader/StateLoadObject.hpp"
#include "games/interfaces/ILoaderProxy.hpp"

namespace brx::corvid::games::components::loader {

// The module's asset registry: a singleton made on first use and dropped by dispose(). It keeps the
// loaded files (resources), the symbols they export (assets) and what each view loads, and makes new
// instances of assets by id. Until an asset's package is in, it hands out a stand-by: the proxy
// asset's instance, else an empty clip (or a silent sound) under the asset's name.
//
// Class names are looked up in the packages the host has loaded for the module (its application
// domain); a sound comes from the asset's own package.
class TheMostIntelligentLoader : public base::BaseClass, public interfaces::ILoaderProxy {
public:
    static constexpr std::string_view CLASS_DESCRIPTION =
        "brx.corvid.games.components.loader.TheMostIntelligentLoader";
    // Asset types: platform::display::MovieClip's name in lower case, and sounds.
    static constexpr std::string_view TYPE_MOVIECLIP = "movieclip";
    static constexpr std::string_view TYPE_SOUND = "sound";

    template <class Record>
    using Map = std::map<std::string, std::shared_ptr<Record>, std::less<>>;

    // Only instance() makes a registry; any other construction fails.
    TheMostIntelligentLoader();

    static TheMostIntelligentLoader& instance();
    // Whether an instance exists now.
    static bool exists() noexcept { return slot_.exists(); }

    const Map<LoaderContainer>& resourceMap() const noexcept { return resourceMap_; }
    const Map<FContainer>& fileMap() const noexcept { return fileMap_; }
    const Map<StateLoadObject>& stateLoadList() const noexcept { return stateLoadList_; }

    // A second registration of an id keeps and returns the first record.
    std::shared_ptr<LoaderContainer> addResource(std::string_view id, std::string_view fileName,
                                                 std::string_view type, std::uint32_t fileSize = 0,
                                                 std::optional<std::string> proxy = std::nullopt,
                                                 bool loaded = false) override;
    std::shared_ptr<LoaderContainer> getResourceContainer(std::string_view id) const override;
    // Every resource registered with that file name (the name it was added with), found without
    // walking all of them.
    std::vector<std::shared_ptr<LoaderContainer>> resourcesOfFile(std::string_view fileName) const;
    bool isResource(std::string_view id) const override;
    // Releases the content (see LoaderContainer::release) and forgets the record.
    void removeResource(std::string_view id) override;
    void removeAllResources() override;

    // Replaces any earlier record of the id; an empty proxy is none.
    std::shared_ptr<FContainer> addAsset(std::string_view id, std::string_view resource,
                                         std::string_view className, std::string_view type,
                                         std::optional<std::string> proxy = std::nullopt) override;
    std::shared_ptr<FContainer> getAsset(std::string_view id) const override;
    bool isAsset(std::string_view id) const override;
    void removeAsset(std::string_view id) override;
    void removeAllAssets() override;

    // Replaces any earlier record of the view.
    std::shared_ptr<StateLoadObject> addStateToLoad(std::string_view id, StateLoadObject::Files mustHave,
                                                    StateLoadObject::Files niceToHave,
                                                    StateLoadObject::Files other,
                                                    std::vector<std::string> componentsMust = {},
                                                    std::vector<std::string> componentsNice = {},
                                                    std::vector<std::string> componentsOther = {});
    // Null when the view has none.
    std::shared_ptr<StateLoadObject> getStateToLoad(std::string_view id) const;
    void removeStateToLoad(std::string_view id);
    void removeAllStateToLoad();

    // A new instance of a clip asset, named after the asset, or its stand-by.
    std::shared_ptr<platform::display::MovieClip> getClip(std::string_view id) override;
    // As getClip, also for assets whose class makes a plain container.
    std::shared_ptr<platform::display::DisplayObjectContainer> getContainer(std::string_view id) override;
    // The asset's instance when its class makes a bitmap node; null for anything else, stand-bys
    // included.
    std::shared_ptr<platform::display::Bitmap> getBitmap(std::string_view id) override;
    // A copy of the pixels of the asset's bitmap class; its package must be loaded.
    std::shared_ptr<platform::display::BitmapData> getBitmapData(std::string_view id) override;
    // The loaded document, or an empty node before the file has arrived.
    platform::xml::Node getXml(std::string_view id) const override;
    // The asset's sound, its proxy's, or a silent one (no file, no duration).
    platform::art::SoundEntry getSound(std::string_view id) const override;

    // Forgets every view, asset and resource (unloading the packages) and drops the singleton; the
    // next instance() is a fresh registry. A registry already disposed is left alone.
    void dispose() override;

private:
    // Ids met on the way through a chain of proxies.
    using Chain = std::vector<std::string>;

    std::shared_ptr<platform::display::DisplayObject> newClipNode(std::string_view id, Chain& chain);
    platform::art::SoundEntry newSound(std::string_view id, Chain& chain) const;
    // The asset's record after the type check.
    std::shared_ptr<FContainer> typedAsset(std::string_view id, std::string_view type) const;
    bool isLoaded(std::string_view resource) const;
    void forgetFile(const LoaderContainer& resource);
    void enterChain(Chain& chain, std::string_view id) const;
    // " - [description]", the ending of every error text.
    std::string tail() const;

    Map<LoaderContainer> resourceMap_;
    // Resource ids by the file name they were registered with.
    std::multimap<std::string, std::string, std::less<>> resourcesByFile_;
    Map<FContainer> fileMap_;
    Map<StateLoadObject> stateLoadList_;

    static inline base::SingletonSlot<TheMostIntelligentLoader> slot_{
        "Can't Instantiate TheMostIntelligentLoader"};
};

}  // namespace brx::corvid::games::components::loader
