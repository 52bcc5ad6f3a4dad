#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UiAgentFixture.hpp"
#include "games/logicblocks/agents/ConfigAgentCore.hpp"
#include "games/logicblocks/publishers/PageServerCore.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/host/FileRequest.hpp"

namespace ui_test {

// The swipe pages' world on a 1280 x 800 screen (so the reference canvas needs no offsets): the game
// container holds "Background" (fills the screen, so every touch lands on the container), the UI
// agents' layers, "Pages", "Snapshot", "Pagination", an unnamed layer and "Console" (a strip along
// the bottom). The host also serves pages.art.xml as the resource "PagesArt", whose clips are
// the assets "PageRight", "PageLeft", "OptionsPage", "Pagination", "CheckBox", "OptionButton",
// "Logo" and "ResponsibleGaming".
class PagesTest : public UiAgentTest {
protected:
    using PageServerCore = brx::corvid::games::logicblocks::publishers::PageServerCore;
    using Section = brx::corvid::games::logicblocks::agents::ConfigAgentCore::Section;

    static constexpr double WIDTH = 1280;
    static constexpr double HEIGHT = 800;

    static sim::host::LocalHostSetup pagesSetup(sim::host::LocalHostSetup setup = agentSetup()) {
        setup.gameSetXml = R"(<gameset type="blackjack" url="uikit/"><art id="game7"/></gameset>)";
        return setup;
    }

    explicit PagesTest(sim::host::LocalHostSetup setup = pagesSetup()) : UiAgentTest(std::move(setup)) {
        host->stage()->setStageSize(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
        StageReference::setStage(host->gameStage());
        host->stage()->setInputMode(platform::display::InputMode::touchPoint);
        clock().setFrameRate(100);
        // The UI agents' layers again, above the background.
        StageReference::kill();
        background = filledLayer("Background", 0x224422, 0, 0, WIDTH, HEIGHT);
        for (const char* name :
             {"Table", "TutorialLayer", "RealPlayLayer", "Pages", "Snapshot", "Pagination"}) {
            auto layer = platform::display::Sprite::create();
            layer->setName(name);
            StageReference::addChild(layer);
        }
        unnamed = platform::display::Sprite::create();
        unnamed->setName("instance42");
        StageReference::addChild(unnamed);
        console = filledLayer("Console", 0x333333, 0, HEIGHT - 100, WIDTH, 100);
        config->addTyped<Section>("PAGES");
        config->addTyped<Section>("OPTIONS");
        registerArt();
    }

    std::shared_ptr<PageServerCore> startPages(const std::string& section) {
        auto pages = registered<PageServerCore>();
        conductorReady();
        viewReady({"PUBLISHER_DEVICE_PAGE", "DEVICE_OPTION_SERVER"});
        this->section("PAGES", section);
        return pages;
    }

    // A drag of touch point 0 in `steps` moves.
    void drag(double fromX, double fromY, double toX, double toY, int steps = 10) {
        input().drag({fromX, fromY}, {toX, toY}, steps);
    }
    // A horizontal drag across the middle of the screen.
    void swipe(double distance, int steps = 10) {
        const double from = distance < 0 ? 1000 : 280;
        drag(from, 300, from + distance, 300, steps);
    }
    // The fixture's frames are 10 ms apart.
    static void advance(double ms) { clock().advance(ms); }

    static std::vector<std::string> namesOn(const platform::display::DisplayObjectContainer& layer) {
        std::vector<std::string> names;
        for (const auto& child : layer.children()) {
            names.push_back(child->name());
        }
        return names;
    }

    // The art fetched through that host (whose classes it then makes) is the registry's "PagesArt".
    void loadPagesArt(sim::host::LocalHost& from) {
        std::shared_ptr<const platform::host::FileResponse> art;
        const auto token = from.server().addEventListener(
            platform::host::ApiFileLoadEvent::COMPLETE, [&art](platform::events::Event& event) {
                art = event.as<platform::host::ApiFileLoadEvent>().response;
            });
        from.server().loadFile({"PagesArt", "pages.art.xml", platform::host::FileRequest::PACKAGE_CONTENT});
        from.pumpUntilIdle();
        from.server().removeEventListener(token);
        if (!art || !art->failure.empty()) {
            throw std::logic_error("the pages' art did not load: " + (art ? art->failure : "no answer"));
        }
        from.log().clearEntries();
        Loader::instance().getResourceContainer("PagesArt")->setContent(*art);
    }

    std::shared_ptr<platform::display::Sprite> background;
    std::shared_ptr<platform::display::Sprite> unnamed;
    std::shared_ptr<platform::display::Sprite> console;

private:
    static std::shared_ptr<platform::display::Sprite> filledLayer(const char* name, std::uint32_t colour,
                                                                  double x, double y, double w, double h) {
        auto layer = platform::display::Sprite::create();
        layer->setName(name);
        layer->graphics().beginFill(colour);
        layer->graphics().drawRect(x, y, w, h);
        layer->graphics().endFill();
        StageReference::addChild(layer);
        return layer;
    }

    void registerArt() {
        using brx::corvid::games::components::loader::LoaderContainer;
        Loader::instance().addResource("PagesArt", "pages.art.xml", LoaderContainer::TYPE_SWF);
        for (const char* asset : {"PageRight", "PageLeft", "OptionsPage", "Pagination", "CheckBox",
                                  "OptionButton", "Logo", "ResponsibleGaming"}) {
            Loader::instance().addAsset(asset, "PagesArt", std::string("pages.") + asset,
                                        Loader::TYPE_MOVIECLIP);
        }
        loadPagesArt(*host);
    }
};

}  // namespace ui_test
