/*
 * Drives a page server through simulated touches and a manually advanced clock, then checks the
 * publications it sends, the positions of the layers and the page it settles on. The fixture
 * records publications as strings, so a test starts the pages, clears the record, drags or
 * requests a page, and compares the strings in order. A page change has two stages: the
 * publications and the new page number come at once, while the slide and its completion need time
 * to be advanced. The parameterized suites cover the ways a touch can end, and a small subclass at
 * the end checks the hooks and fields offered to derived classes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PagesFixture.hpp"
#include "games/errors/PageServerError.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/render/RasterNodeDrawer.hpp"
#include "support/ErrorText.hpp"

namespace ui_test {
namespace {

using brx::corvid::games::errors::PageServerError;

// Pages -1 and 1 beside the game: three pages, page 0 counted.
constexpr const char* THREE_PAGES = R"(<devicePages duration="1">
  <page name="PageLeft" page="-1" x="10" y="20"/>
  <page name="PageRight" page="1" x="30" y="40"/>
</devicePages>)";

// Pages -2 to 2 with pagination and a snapshot of "Table" while a side page shows.
constexpr const char* FIVE_PAGES =
    R"(<devicePages duration="1" paginationAsset="Pagination" paginationX="600" paginationY="20">
  <screen capture="Table,TutorialLayer" layer="Snapshot"/>
  <page name="PageLeft" page="-2" paginationFrame="m2"/>
  <page name="PageLeft" page="-1" paginationFrame="m1"/>
  <page name="PageRight" page="1" paginationFrame="p1"/>
  <page name="" page="2"/>
</devicePages>)";

// Shared by the tests below: the drawer for snapshots, the recorder and the helpers that start,
// settle and dispose of the pages. The recorder also collects what happens during start-up and
// preparation, so a test has to clear it before the action it measures.
class PageServerCoreTest : public PagesTest {
protected:
    PageServerCoreTest() {
        // Five pages swap the game's layers for their picture.
        platform::display::NodeDrawer::install(std::make_shared<platform::render::RasterNodeDrawer>());
        // Only these four services of this publisher are recorded; the tests compare whole lists,
        // so following another service here would change their expected values.
        heard.follow("PUBLISHER_DEVICE_PAGE",
                     {"LOADED", "SERVICE_CHANGEPAGE", "SERVICE_TOUCH_UPDATE", "SERVICE_TOUCH_END"});
        // Turns a record into the string the tests compare, for example "SERVICE_CHANGEPAGE 1";
        // the other services carry their name alone.
        heard.describe = [](const auto& record) {
            std::string entry(record.service());
            if (record.service() == "SERVICE_CHANGEPAGE") {
                // The parameter is generic, so the `template` keyword is needed for the compiler
                // to parse the member template call.
                entry += " " + std::to_string(record.template dataAs<std::int32_t>());
            }
            return entry;
        };
    }

    // The drawer is installed through a static call and outlives the fixture unless it is taken
    // out here, which would let one test's drawer reach the next.
    ~PageServerCoreTest() override { platform::display::NodeDrawer::install(nullptr); }

    // Started, with its "LOADED" forgotten.
    std::shared_ptr<PageServerCore> startPages(const std::string& section) {
        // The qualified name reaches the base fixture's helper; without it this method would call
        // itself without end.
        auto pages = PagesTest::startPages(section);
        heard.entries.clear();
        return pages;
    }

    // Runs the slide and its completion.
    void settle() { advance(1100); }
    // Disposed as the broker does.
    static void unregisterPages() {
        brx::corvid::games::framework::Broker::instance().unRegisterPublisher("PUBLISHER_DEVICE_PAGE");
    }

    // Every layer that slides stands at x.
    void expectLayersAt(double x) {
        // A layer that is missing or has no parent is skipped, because the snapshot takes layers
        // out of the game container. A name that finds nothing therefore passes silently here.
        for (const char* name : {"Table", "TutorialLayer", "RealPlayLayer", "Pages", "Snapshot"}) {
            if (const auto found = layer(name); found && found->parent()) {
                EXPECT_DOUBLE_EQ(found->x(), x) << name;
            }
        }
        // The background, the pagination layer and the unnamed child must stay put whatever page
        // is shown.
        EXPECT_DOUBLE_EQ(background->x(), 0);
        EXPECT_DOUBLE_EQ(layer("Pagination")->x(), 0);
        EXPECT_DOUBLE_EQ(unnamed->x(), 0);
    }

    test_support::PublicationRecorder heard;
};

// Set-up depends on three events, and readiness is checked before each of them, so it must stay
// false until the third has arrived in whichever order they come.
TEST_F(PageServerCoreTest, SetUpWaitsForTheConductorTheViewAndTheSectionInEveryOrder) {
    for (const auto& order : everyOrder()) {
        heard.entries.clear();
        auto pages = registered<PageServerCore>();
        for (const int which : order) {
            EXPECT_FALSE(pages->isReady());
            if (which == 0) {
                conductorReady();
            } else if (which == 1) {
                // The view is announced twice, first under another member's name and then under
                // the publisher's own.
                viewReady({"AGENT_CORVID_SYSTEM"});
                viewReady({"PUBLISHER_DEVICE_PAGE"});
            } else {
                section("PAGES", THREE_PAGES);
            }
        }
        EXPECT_TRUE(pages->isReady());
        EXPECT_EQ(heard.entries, std::vector<std::string>{"LOADED"});
        // A repeated conductor event after set-up must not publish a second "LOADED".
        conductorReady();
        EXPECT_EQ(heard.entries.size(), 1U) << "set up once";
        // The publisher is unregistered at the end of each pass, so that the next order starts
        // with a fresh one under the same name.
        unregisterPages();
    }
}

TEST_F(PageServerCoreTest, PagesStandOneStageWidthPerNumberAndOnlyNeighboursStayOnTheLayer) {
    auto pages = startPages(FIVE_PAGES);
    const auto& controller = *pages->controller();
    // The range comes from the page elements: the lowest and highest numbers in the section, here
    // -2 and 2.
    EXPECT_EQ(controller.getLowestPageNumber(), -2);
    EXPECT_EQ(controller.getHighestPageNumber(), 2);
    // Pages -1 and 1 only; the pagination clip waits for a side page.
    EXPECT_EQ(namesOn(*layer("Pages")), (std::vector<std::string>{"PageLeft", "PageRight"}));
    EXPECT_EQ(layer("Pagination")->numChildren(), 0);
    EXPECT_DOUBLE_EQ(controller.getPage(1)->x(), WIDTH);
    // Page -2 is not on the layer at this point, yet the controller still finds it by number and
    // has already placed it at -2560.
    EXPECT_DOUBLE_EQ(controller.getPage(-2)->x(), -2 * WIDTH);

    // A page without a name is a transparent 800 x 480 area.
    const auto& blank = controller.getPage(2)->pageArt();
    // Measured in the art's own coordinates, so the page's position does not enter into the size.
    const auto bounds = blank->getBounds(blank.get());
    EXPECT_DOUBLE_EQ(bounds.width, 800);
    EXPECT_DOUBLE_EQ(bounds.height, 480);
    EXPECT_THROW(controller.getPage(3), PageServerError);
    EXPECT_EQ(test_support::errorText([&] { controller.getPage(3); }),
              "Unable to find page 3 in list of pages.");
}

TEST_F(PageServerCoreTest, ThePageArtIsPlacedOnTheReferenceCanvasWithTheStagesOffsets) {
    // The stage is resized before the pages start, since their positions are worked out from the
    // stage width and height.
    host->stage()->setStageSize(1000, 700);
    StageReference::setStage(host->gameStage());
    auto pages = startPages(THREE_PAGES);
    const auto& right = *pages->controller()->getPage(1);
    // (1000 - 1280) / 2 and (700 - 800) / 2 added to the position one stage width to the right.
    EXPECT_DOUBLE_EQ(right.x(), 30 + 1000 - 140);
    EXPECT_DOUBLE_EQ(right.y(), 40 - 50);
    // The page position keeps the configured offset plus the stage width, 1030 and 40, without the
    // canvas shift that brings the art itself to 890 and -10.
    EXPECT_EQ(right.pagePosition(), (platform::display::Point{30 + 1000, 40}));
}

// One drag and the page it must end on. A negative distance moves the finger left and so asks for
// the next higher page number; the start page is reached by request before the drag.
struct SwipeCase {
    const char* name;
    int startPage;
    double distance;
    int endPage;
};

class SwipeTest : public PageServerCoreTest, public ::testing::WithParamInterface<SwipeCase> {};

// The change is published even when the page stays the same, so a snap-back on page 0 still yields
// "SERVICE_CHANGEPAGE 0" between the drag's update and its end.
TEST_P(SwipeTest, ADragPastAFifthOfTheWidthTurnsOnePageElseTheLayersSnapBack) {
    const auto& swipe = GetParam();
    auto pages = startPages(THREE_PAGES);
    if (swipe.startPage != 0) {
        pages->setPageNumber(swipe.startPage);
        // Settling advances 1100 ms, past the one-second slide and the 50 ms before completion, so
        // the drag starts from a page at rest.
        settle();
    }
    // The request for the start page has published its own change, which must not count towards
    // the swipe.
    heard.entries.clear();
    this->swipe(swipe.distance);
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_TOUCH_UPDATE",
                                                       "SERVICE_CHANGEPAGE " + std::to_string(swipe.endPage),
                                                       "SERVICE_TOUCH_END"}));
    EXPECT_EQ(pages->pageNumber(), swipe.endPage);
    settle();
    // The layers move against the page number: page 1 puts them at -1280 and page -1 at 1280.
    expectLayersAt(-WIDTH * swipe.endPage);
    EXPECT_TRUE(pages->pageChangeComplete());
}

// The threshold is 1280 / 5 = 256, so -250 falls short and -260 passes. The last page in either
// direction has no neighbour, and there even 600 leads back to the same page.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeTest,
                         ::testing::Values(SwipeCase{"ShortDragSnapsBack", 0, -250, 0},
                                           SwipeCase{"LeftSwipeGoesRight", 0, -260, 1},
                                           SwipeCase{"RightSwipeGoesLeft", 0, 600, -1},
                                           SwipeCase{"PastTheHighestPageSnapsBack", 1, -600, 1},
                                           SwipeCase{"PastTheLowestPageSnapsBack", -1, 600, -1},
                                           SwipeCase{"BackToTheGame", 1, 400, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag from (600, 300) by dx and dy that must leave the page unchanged, followed by a request
// for another page while the layers are still going back.
struct TouchEndCase {
    const char* name;
    int page;
    double dx;
    double dy;
    int request;
};

class TouchEndTest : public PageServerCoreTest, public ::testing::WithParamInterface<TouchEndCase> {};

// Every touch end that is neither a swipe nor the exit gesture goes back to the current page with
// that page change's publications, then "SERVICE_TOUCH_END", a tap included. A page asked for during
// that snap-back (a button's click comes after the end of the touch that tapped it) is taken.
TEST_P(TouchEndTest, ATouchEndGoesBackToThePageAndAPageAskedForMeanwhileTurns) {
    const auto& touch = GetParam();
    auto pages = startPages(THREE_PAGES);
    if (touch.page != 0) {
        pages->setPageNumber(touch.page);
        settle();
    }
    heard.entries.clear();
    drag(600, 300, 600 + touch.dx, 300 + touch.dy, 1);
    const std::string back = "SERVICE_CHANGEPAGE " + std::to_string(touch.page);
    // Asserted rather than expected, because the next check steps back two entries from the end
    // and would leave the vector if there were fewer.
    ASSERT_GE(heard.entries.size(), 2U);
    // Only the last two entries are compared, since a drag with a large enough step publishes an
    // update first while a tap does not.
    EXPECT_EQ(std::vector<std::string>(heard.entries.end() - 2, heard.entries.end()),
              (std::vector<std::string>{back, "SERVICE_TOUCH_END"}));
    EXPECT_FALSE(pages->pageChangeComplete()) << "the snap-back slides";
    pages->setPageNumber(touch.request);
    // The request is taken at once, in the middle of the snap-back; the page number changes before
    // any time is advanced.
    EXPECT_EQ(pages->pageNumber(), touch.request);
    settle();
    expectLayersAt(-WIDTH * touch.request);
    EXPECT_TRUE(pages->pageChangeComplete());
    // Touches are followed again: a swipe to the right goes back one page.
    swipe(400);
    // From page 1 the swipe leads to 0, and from page 0 to -1, so both request values have a page
    // to go to.
    EXPECT_EQ(pages->pageNumber(), touch.request - 1);
}

// Each case misses both gestures: the sideways moves stay under 256 or point past the last page,
// and the downward 30 is far below 1280 / 7, about 183.
INSTANTIATE_TEST_SUITE_P(TouchEnds, TouchEndTest,
                         ::testing::Values(TouchEndCase{"StillOnTheGame", 0, 0, 0, 1},
                                           TouchEndCase{"JitterOnTheGame", 0, -5, 4, 1},
                                           TouchEndCase{"StillOnASidePage", 1, 0, 0, 0},
                                           TouchEndCase{"ShortDragOnTheGame", 0, 6, 0, 1},
                                           TouchEndCase{"ShortDownwardDrag", 0, 0, 30, 1},
                                           TouchEndCase{"PastTheHighestPage", 1, -600, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A swipe's slide to another page still holds off a page request until the page change completes.
TEST_F(PageServerCoreTest, APageRequestDuringASwipesSlideIsDropped) {
    auto pages = startPages(THREE_PAGES);
    // Unlike a snap-back, this drag of 600 really turns the page, and the request for page -1 that
    // follows must leave page 1 in place.
    swipe(-600);
    ASSERT_EQ(pages->pageNumber(), 1);
    pages->setPageNumber(-1);
    EXPECT_EQ(pages->pageNumber(), 1);
    settle();
    expectLayersAt(-WIDTH);
}

TEST_F(PageServerCoreTest, TheLayersFollowTheFingerAndStopOneStepPastTheLastPage) {
    auto pages = startPages(THREE_PAGES);
    input().press({600, 300});
    input().move({500, 300});
    // The layers move as far as the finger while it is still down; 100 is under the 256 needed to
    // turn, so the release brings them back to 0.
    expectLayersAt(-100);
    input().release({500, 300});
    settle();
    expectLayersAt(0);
    // The bound lies a swipe length (256) past page 1, at -1536: steps of 200 take the layers to
    // -1480, then past it to -1680, and there they stay.
    pages->setAtPage(1);
    settle();
    input().press({1200, 300});
    for (double x = 1000; x >= 0; x -= 200) {
        input().move({x, 300});
    }
    // Six moves are sent. The first gives -1480, still within the bound, so the second is applied
    // and gives -1680; the other four change nothing.
    expectLayersAt(-1280 - 400);
    input().release({0, 300});
    settle();
    expectLayersAt(-WIDTH);
}

TEST_F(PageServerCoreTest, TheSlideLastsTheRestOfTheWidthAndThePageCompletes50msAfterIt) {
    auto pages = startPages(THREE_PAGES);
    heard.entries.clear();
    // A swipe of 320 over 1280 leaves three quarters of the one-second slide.
    swipe(-320, 4);
    // 740 ms is just short of the 750 ms slide, so the layers are close to their goal but not on
    // it.
    advance(740);
    EXPECT_LT(layer("Table")->x(), -1200) << "eased out: most of the way";
    EXPECT_GT(layer("Table")->x(), -WIDTH);
    // At 760 ms the slide is over, but completion is due only at about 800 ms.
    advance(20);
    expectLayersAt(-WIDTH);
    EXPECT_FALSE(pages->pageChangeComplete());
    // Dropped while the slide's completion is pending.
    pages->setPageNumber(0);
    // At 790 ms the change is still open; the next step reaches 820 ms and passes the 50 ms wait.
    advance(30);
    EXPECT_FALSE(pages->pageChangeComplete());
    advance(30);
    EXPECT_TRUE(pages->pageChangeComplete());
    EXPECT_EQ(pages->pageNumber(), 1);
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_TOUCH_UPDATE", "SERVICE_CHANGEPAGE 1",
                                                       "SERVICE_TOUCH_END"}));

    // A page asked for through the page number slides the whole second: the last swipe is stale.
    pages->setPageNumber(0);
    // A slide still shortened by the earlier swipe would be over after 750 ms, so movement at 800
    // ms shows that the full second is used.
    advance(800);
    EXPECT_GT(-layer("Table")->x(), 1.0) << "still sliding";
    advance(300);
    expectLayersAt(0);
    EXPECT_TRUE(pages->pageChangeComplete());
}

TEST_F(PageServerCoreTest, ADragLongerThanTheLogicalWidthSlidesAtOnceInsteadOfBackwards) {
    // A 1280-pixel screen showing a 640-wide logical stage: touches can run longer than its width.
    StageReference::scaleStage(640, 400);
    auto pages = startPages(THREE_PAGES);
    // The share of the width left to slide would be 1 - 700 / 640, which is below zero, so the
    // slide must finish at once rather than run with a negative duration.
    swipe(-700, 7);
    EXPECT_EQ(pages->pageNumber(), 1);
    advance(20);
    expectLayersAt(-640);
    // 120 ms have now passed in total, enough for the wait before completion even though the slide
    // took no time.
    advance(100);
    EXPECT_TRUE(pages->pageChangeComplete());
}

TEST_F(PageServerCoreTest, ADownwardDragOnTheGameAsksTheHostToLeaveAndThePagesStillWork) {
    auto pages = startPages(THREE_PAGES);
    heard.entries.clear();
    // Down by 300 (more than 1280 / 7) and sideways by 100.
    drag(600, 100, 500, 400);
    // The sideways 100 is below the 256 of a swipe, so the downward movement decides and exactly
    // one exit request reaches the host.
    EXPECT_EQ(host->log().entriesStartingWith("status.exit"), std::vector<std::string>{"status.exit"});
    expectLayersAt(0);
    // The drag's end is told, so that controls disabled for it come back.
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_TOUCH_UPDATE", "SERVICE_TOUCH_END"}));
    EXPECT_EQ(pages->pageNumber(), 0);

    // A host that stays: the next swipe turns the page.
    heard.entries.clear();
    swipe(-400);
    EXPECT_EQ(pages->pageNumber(), 1);
    settle();

    // The same drag on a side page is a snap-back, and no exit.
    host->log().clearEntries();
    heard.entries.clear();
    // The same distances as on the game, but on page 1 the drag publishes a change back to page 1.
    drag(600, 100, 500, 400);
    EXPECT_TRUE(host->log().entriesStartingWith("status.exit").empty());
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_TOUCH_UPDATE", "SERVICE_CHANGEPAGE 1",
                                                       "SERVICE_TOUCH_END"}));
}

TEST_F(PageServerCoreTest, OnlyAMoveStepOfMoreThanFivePixelsAnnouncesTheDragAndOnlyOnce) {
    startPages(THREE_PAGES);
    // Ten steps of 5 px: a snap-back without a drag announcement.
    swipe(-50, 10);
    // The total of 50 px does not matter: the limit applies to a single step, and a step of
    // exactly 5 does not exceed it.
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_CHANGEPAGE 0", "SERVICE_TOUCH_END"}));
    settle();
    heard.entries.clear();
    // Each of the ten steps is 12 px and over the limit, yet only one update is published; the
    // total of 120 is too short to turn the page.
    swipe(-120, 10);
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_TOUCH_UPDATE", "SERVICE_CHANGEPAGE 0",
                                                       "SERVICE_TOUCH_END"}));
}

TEST_F(PageServerCoreTest, ATouchThatBeginsOnTheConsoleMovesNothing) {
    auto pages = startPages(THREE_PAGES);
    // A node inside the console counts as the console.
    auto button = platform::display::Sprite::create();
    button->graphics().beginFill(0xFFFFFF);
    button->graphics().drawRect(0, 0, 100, 50);
    button->graphics().endFill();
    button->setX(500);
    button->setY(HEIGHT - 80);
    console->addChild(button);
    for (const platform::display::Point from :
         {platform::display::Point{100, HEIGHT - 50}, {520, HEIGHT - 60}}) {
        // 600 px sideways would turn a page if the touch had begun anywhere else; only the
        // starting point decides.
        drag(from.x, from.y, from.x - 600, from.y - 300);
        expectLayersAt(0);
    }
    EXPECT_TRUE(heard.entries.empty());
    EXPECT_TRUE(host->log().entriesStartingWith("status.exit").empty());
    EXPECT_EQ(pages->pageNumber(), 0);
}

TEST_F(PageServerCoreTest, ASecondFingerChangesNothingAndTheDragEndsWithTheFirst) {
    auto pages = startPages(THREE_PAGES);
    input().touchDown(0, {900, 300});
    input().touchDown(1, {200, 300});
    input().touchMove(1, {600, 300});
    // The second finger has travelled 400 px, enough for a swipe of its own, and its release must
    // neither turn the page nor end the first finger's drag.
    input().touchUp(1, {600, 300});
    expectLayersAt(0);
    EXPECT_TRUE(heard.entries.empty());
    input().touchMove(0, {500, 300});
    // The shift is measured from where the first finger went down, 900 to 500, with nothing added
    // for the other finger.
    expectLayersAt(-400);
    input().touchUp(0, {500, 300});
    EXPECT_EQ(pages->pageNumber(), 1);
}

// Pages 1 and 3 make the highest number 3, so page 2 lies inside the range and the swipe is
// accepted, although no such page can be found.
TEST_F(PageServerCoreTest, APageWithoutAnElementFailsAfterTheSlideStartedAndTheDragStillEnds) {
    auto pages = startPages(R"(<devicePages duration="1" paginationAsset="Pagination">
      <page name="PageRight" page="1" paginationFrame="p1"/><page name="PageRight" page="3" paginationFrame="p3"/>
    </devicePages>)");
    pages->setPageNumber(1);
    settle();
    heard.entries.clear();
    // The error leaves through the touch release itself, but by then the page number has changed
    // and all three publications, the drag's end included, still go out.
    EXPECT_EQ(test_support::errorText([&] { swipe(-400); }), "Unable to find page 2 in list of pages.");
    EXPECT_EQ(heard.entries, (std::vector<std::string>{"SERVICE_TOUCH_UPDATE", "SERVICE_CHANGEPAGE 2",
                                                       "SERVICE_TOUCH_END"}));
    EXPECT_EQ(pages->pageNumber(), 2);
    settle();
    expectLayersAt(-2 * WIDTH);
    // The failed page change completes like any other, so the pages are not left waiting.
    EXPECT_TRUE(pages->pageChangeComplete());
}

TEST_F(PageServerCoreTest, ThePaginationShowsTheFrameOfEachSidePageAndLeavesTheGameBare) {
    auto pages = startPages(FIVE_PAGES);
    const auto& clip = pages->controller()->pagination();
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->x(), 600);
    for (const auto& [page, frame] :
         std::vector<std::pair<int, std::string>>{{-1, "m1"}, {-2, "m2"}, {1, "p1"}}) {
        pages->setPageNumber(page);
        // The clip is put on its layer as soon as a side page is requested, before the slide has
        // run.
        EXPECT_EQ(clip->parent(), layer("Pagination"));
        EXPECT_EQ(clip->currentFrameLabel(), frame);
        // Each change is completed before the next page is asked for, so that no request meets a
        // slide in progress.
        settle();
    }
    // Page 2 has no frame: the clip stays as it was.
    pages->setPageNumber(2);
    EXPECT_EQ(clip->currentFrameLabel(), "p1");
    settle();
    pages->setPageNumber(0);
    // Returning to the game takes the clip off its layer; the clip itself remains with the
    // controller.
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(PageServerCoreTest, OverFivePagesASidePageShowsAPictureOfTheCaptureLayersInsteadOfThem) {
    auto felt = platform::display::Sprite::create();
    felt->graphics().beginFill(0xAA0000);
    felt->graphics().drawRect(100, 100, 200, 100);
    felt->graphics().endFill();
    // The red area is added before the pages start, so that the picture taken later has known
    // content to check.
    layer("Table")->addChild(felt);
    // The table's place among its siblings is noted here because the layer is taken out and must
    // later return to the same depth.
    const int tableIndex = host->gameStage()->getChildIndex(*layer("Table"));
    auto pages = startPages(FIVE_PAGES);

    swipe(-400);
    settle();
    ASSERT_TRUE(pages->snapshotShown());
    EXPECT_EQ(layer("Table"), nullptr) << "out of the game container";
    const auto snapshot =
        std::dynamic_pointer_cast<platform::display::Bitmap>(layer("Snapshot")->getChildAt(0));
    ASSERT_TRUE(snapshot);
    // Drawn as at page 0.
    EXPECT_EQ(snapshot->bitmapData()->getPixel(150, 150), 0xAA0000U);
    EXPECT_EQ(snapshot->bitmapData()->getPixel(50, 50), 0U);
    EXPECT_TRUE(layer("RealPlayLayer")->cacheAsBitmap());
    // At page 1 the neighbours are pages 0 to 2.
    EXPECT_EQ(namesOn(*layer("Pages")), (std::vector<std::string>{"PageRight", ""}));

    // Further side pages keep the one picture; back on the game the layers return.
    swipe(-400);
    settle();
    // One child on the layer after a second side page means that no further picture was stacked on
    // the first.
    EXPECT_EQ(layer("Snapshot")->numChildren(), 1);
    pages->setPageNumber(0);
    settle();
    EXPECT_FALSE(pages->snapshotShown());
    const auto table = layer("Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(host->gameStage()->getChildIndex(*table), tableIndex);
    EXPECT_DOUBLE_EQ(table->x(), 0);
    EXPECT_EQ(layer("Snapshot")->numChildren(), 0);
    EXPECT_FALSE(layer("RealPlayLayer")->cacheAsBitmap());
}

TEST_F(PageServerCoreTest, ThreePagesNeverTakeAPicture) {
    auto pages = startPages(THREE_PAGES);
    swipe(-400);
    settle();
    EXPECT_FALSE(pages->snapshotShown());
    // The capture layers stay in the game container and slide with the pages themselves.
    EXPECT_TRUE(layer("Table")->parent());
}

TEST_F(PageServerCoreTest, FaultyPagesStopTheSetUpForGood) {
    struct Case {
        const char* section;
        const char* error;
    };
    // The page number "one" is not a number and is treated as 0, so it gives the same error as an
    // explicit 0; the third case fails on the asset name instead.
    for (const auto& fault :
         {Case{R"(<devicePages duration="1"><page name="PageRight" page="0"/></devicePages>)",
               "Unable to set a device page as page number 0. Page 0 is reserved for the main game. Please "
               "check your config."},
          Case{R"(<devicePages duration="1"><page name="PageRight" page="one"/></devicePages>)",
               "Unable to set a device page as page number 0. Page 0 is reserved for the main game. Please "
               "check your config."},
          Case{R"(<devicePages duration="1"><page name="Nowhere" page="1"/></devicePages>)",
               "No Instance with name [Nowhere] registered."}}) {
        heard.entries.clear();
        auto pages = registered<PageServerCore>();
        conductorReady();
        viewReady({"PUBLISHER_DEVICE_PAGE"});
        try {
            // The section is the last of the three events, so set-up runs inside this call and its
            // error comes out here.
            section("PAGES", fault.section);
            ADD_FAILURE() << "no error for " << fault.section;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(fault.error), std::string::npos) << error.what();
        }
        // The publisher counts as ready although set-up failed, which is why the conductor event
        // that follows does not try again and no "LOADED" is published.
        EXPECT_TRUE(pages->isReady());
        EXPECT_FALSE(pages->canConfig());
        conductorReady();
        EXPECT_TRUE(heard.entries.empty());
        unregisterPages();
    }
}

TEST_F(PageServerCoreTest, DisposalLetsGoOfTheTouchesThePagesAndTheSlide) {
    auto pages = startPages(THREE_PAGES);
    swipe(-400);
    // Disposal comes while the swipe's slide is still running, so the time advanced next would
    // move the layers if the slide were still held.
    unregisterPages();
    settle();
    EXPECT_EQ(layer("Pages")->numChildren(), 0);
    // Where the layers stopped is not fixed by the test; what counts is that a further swipe does
    // not move them from there.
    const double x = layer("Table")->x();
    swipe(-400);
    EXPECT_DOUBLE_EQ(layer("Table")->x(), x);
}

// What the roulette relies on: a subclass sees the drag's fields and is called back at completion.
class FollowingPages : public brx::corvid::games::logicblocks::publishers::PageServerCore {
public:
    std::vector<std::string> seen;

protected:
    void setup() override {
        // The base set-up runs first, so that the bounds recorded below are the ones it has worked
        // out: one stage width plus a swipe length, 1280 + 256 = 1536, to either side.
        PageServerCore::setup();
        seen.push_back("setup bounds " + std::to_string(_stageRightBound) + " " +
                       std::to_string(_stageLeftBound));
    }
    void doPageComplete() override {
        // The fields are recorded before the base method runs, so the entry shows the values a
        // subclass finds when it is called.
        seen.push_back("complete page " + std::to_string(pageNumber()) + " dragged " +
                       std::to_string(static_cast<int>(_distanceDraggedX)) + " moves " +
                       std::to_string(_update));
        PageServerCore::doPageComplete();
    }
};

TEST_F(PageServerCoreTest, ASubclassIsCalledAtSetUpAndCompletionWithTheDragsFields) {
    auto pages = registered<FollowingPages>();
    conductorReady();
    viewReady({"PUBLISHER_DEVICE_PAGE"});
    section("PAGES", THREE_PAGES);
    // Four steps of 100 to the left: the distance is reported as a positive 400, and the update
    // count equals the number of moves.
    swipe(-400, 4);
    settle();
    EXPECT_EQ(pages->seen,
              (std::vector<std::string>{"setup bounds -1536 1536", "complete page 1 dragged 400 moves 4"}));
}

}  // namespace
}  // namespace ui_test
