// What a frame of the client costs the rasteriser: the table's felt drawn at twice its size into a
// 1600x960 bitmap, and a whole 1280x800 stage with bitmaps and text, drawn afresh and kept between
// frames. Each is printed at the end as a ratio to a baseline measured in the same run (a memcpy of as
// many pixels, or the same scene drawn another way), so the figures travel between machines better
// than raw times.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "MedianRun.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplacementMapFilter.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/BitmapSurface.hpp"
#include "platform/render/FilterRenderer.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/Rasteriser.hpp"
#include "platform/render/StageRenderer.hpp"
#include "platform/render/TurnedBitmapPainter.hpp"

namespace {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::Matrix;
using platform::display::PixelSnapping;
using platform::display::Point;
using platform::display::Rectangle;
using platform::display::Shape;
using platform::display::Sprite;
using platform::display::Stage;
using platform::display::TextField;
using platform::render::BitmapSurface;
using platform::render::PangoTextEngine;
using platform::render::Rasteriser;
using platform::render::StageRenderer;
using platform::render::TurnedBitmapPainter;

constexpr int FELT_WIDTH = 1600;
constexpr int FELT_HEIGHT = 960;
constexpr int STAGE_WIDTH = 1280;
constexpr int STAGE_HEIGHT = 800;

// A table's felt in its own 800x480 space: a rounded green cloth, a few hundred lines of weave and
// circles of chip spots, placed by a fixed sequence so that every run draws the same picture.
std::shared_ptr<Sprite> felt() {
    auto sprite = Sprite::create();
    auto& g = sprite->graphics();
    g.beginFill(0x1E6B34);
    g.drawRoundRect(0, 0, 800, 480, 60, 60);
    g.endFill();
    std::uint32_t seed = 12345;
    const auto next = [&seed](double range) {
        seed = seed * 1664525 + 1013904223;
        return range * static_cast<double>(seed >> 8) / static_cast<double>(1 << 24);
    };
    g.lineStyle(1, 0x2A8044, 0.6);
    // One value per statement: a call's arguments are evaluated in an order of the compiler's
    // choosing, and the felt must be the same whichever compiler built the benchmark.
    for (int i = 0; i < 300; ++i) {
        const double fromX = next(800);
        const double fromY = next(480);
        g.moveTo(fromX, fromY);
        const double toX = next(800);
        const double toY = next(480);
        g.lineTo(toX, toY);
    }
    g.lineStyle(2, 0xE8D8A0, 0.8);
    for (int i = 0; i < 200; ++i) {
        g.beginFill(0x145A28, 0.5);
        const double x = next(800);
        const double y = next(480);
        const double radius = 4 + next(20);
        g.drawCircle(x, y, radius);
        g.endFill();
    }
    return sprite;
}

std::shared_ptr<BitmapData> feltBitmap(const Rasteriser& rasteriser) {
    auto data = std::make_shared<BitmapData>(FELT_WIDTH, FELT_HEIGHT, false, 0xFF000000);
    rasteriser.draw(*felt(), *data, Matrix::createBox(2, 2), {}, true);
    return data;
}

// A memcpy of width x height pixels, the floor most figures are divided by.
void copyFloor(benchmark::State& state, int width, int height) {
    const std::vector<std::uint32_t> source(static_cast<std::size_t>(width) * height, 0xFF336699);
    std::vector<std::uint32_t> target(source.size(), 0xFF000000);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

void copyFelt(benchmark::State& state) {
    copyFloor(state, FELT_WIDTH, FELT_HEIGHT);
}

void copyStage(benchmark::State& state) {
    copyFloor(state, STAGE_WIDTH, STAGE_HEIGHT);
}

constexpr int WINDOW_WIDTH = 185;
constexpr int WINDOW_HEIGHT = 65;

void copyWindow(benchmark::State& state) {
    copyFloor(state, WINDOW_WIDTH, WINDOW_HEIGHT);
}

// The carousel's bend: a red ramp across the window shifts each column sideways.
void displaceWindow(benchmark::State& state) {
    auto map = std::make_shared<BitmapData>(WINDOW_WIDTH, WINDOW_HEIGHT, false, 0xFF000000);
    for (int x = 0; x < WINDOW_WIDTH; ++x) {
        const auto red = static_cast<std::uint32_t>(x * 255 / (WINDOW_WIDTH - 1));
        map->fillRect({static_cast<double>(x), 0, 1, WINDOW_HEIGHT}, 0xFF000000 | (red << 16));
    }
    const platform::display::DisplacementMapFilter bend(
        map, Point{}, platform::display::BitmapDataChannel::red, platform::display::BitmapDataChannel::red,
        70, 0, platform::display::DisplacementMapFilterMode::color);
    BitmapData window(WINDOW_WIDTH, WINDOW_HEIGHT, true, 0xFF336699);
    for (auto _ : state) {
        platform::render::FilterRenderer::apply(window, bend);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * WINDOW_WIDTH * WINDOW_HEIGHT);
}

void drawFelt(benchmark::State& state) {
    const Rasteriser rasteriser;
    const auto sprite = felt();
    BitmapData target(FELT_WIDTH, FELT_HEIGHT, false, 0xFF000000);
    const Matrix twice = Matrix::createBox(2, 2);
    for (auto _ : state) {
        rasteriser.draw(*sprite, target, twice, {}, true);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * FELT_WIDTH * FELT_HEIGHT);
}

// Installs pango for the labels while a benchmark runs.
class PangoText {
public:
    PangoText() { platform::display::TextEngine::install(engine_); }
    ~PangoText() { platform::display::TextEngine::install(nullptr); }
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    const PangoTextEngine& engine() const { return *engine_; }

private:
    std::shared_ptr<PangoTextEngine> engine_ = std::make_shared<PangoTextEngine>();
};

constexpr int WHEEL_SIDE = 370;
constexpr double WHEEL_TURN = 17;
constexpr int LABELS = 20;

std::shared_ptr<BitmapData> wheelBitmap(const Rasteriser& rasteriser) {
    auto wheelData = std::make_shared<BitmapData>(WHEEL_SIDE, WHEEL_SIDE, true, 0);
    auto wheelArt = Sprite::create();
    wheelArt->graphics().beginFill(0x8B1A1A);
    wheelArt->graphics().drawCircle(185, 185, 184);
    wheelArt->graphics().endFill();
    wheelArt->graphics().lineStyle(3, 0xD4AF37);
    for (int spoke = 0; spoke < 37; ++spoke) {
        const double angle = spoke * 2 * std::numbers::pi / 37;
        wheelArt->graphics().moveTo(185, 185);
        wheelArt->graphics().lineTo(185 + 180 * std::cos(angle), 185 + 180 * std::sin(angle));
    }
    rasteriser.draw(*wheelArt, *wheelData, {}, {}, true);
    return wheelData;
}

platform::display::TextFormat labelFormat(int i) {
    platform::display::TextFormat format;
    format.size = 14 + i % 4 * 2;
    format.color = 0xFFFFFF;
    format.bold = i % 3 == 0;
    return format;
}

std::string labelText(int i) {
    return "Seat " + std::to_string(i + 1) + "  balance 1,250.00";
}

double labelX(int i) {
    return 20 + i % 4 * 300;
}

double labelY(int i) {
    return 560 + i / 4 * 44;
}

// The stage the client shows: the table scaled down to the stage's width, a wheel turned, labels.
struct TableStage {
    std::shared_ptr<Stage> stage = Stage::create();
    std::shared_ptr<BitmapData> feltPixels;
    std::shared_ptr<BitmapData> wheelPixels;
    std::shared_ptr<Sprite> wheelHolder = Sprite::create();
    std::shared_ptr<Bitmap> wheel;

    explicit TableStage(const Rasteriser& rasteriser)
        : feltPixels(feltBitmap(rasteriser)), wheelPixels(wheelBitmap(rasteriser)) {
        stage->setStageSize(STAGE_WIDTH, STAGE_HEIGHT);
        auto table = stage->addChild(Bitmap::create(feltPixels, PixelSnapping::automatic, true));
        table->setScaleX(0.8);
        table->setScaleY(0.8);
        // Turning about its centre.
        wheelHolder->setX(900 + WHEEL_SIDE / 2.0);
        wheelHolder->setY(120 + WHEEL_SIDE / 2.0);
        wheelHolder->setRotation(WHEEL_TURN);
        wheel = wheelHolder->addChild(Bitmap::create(wheelPixels, PixelSnapping::automatic, true));
        wheel->setX(-WHEEL_SIDE / 2.0);
        wheel->setY(-WHEEL_SIDE / 2.0);
        stage->addChild(wheelHolder);
        for (int i = 0; i < LABELS; ++i) {
            auto label = stage->addChild(TextField::create());
            label->setText(labelText(i));
            label->setTextFormat(labelFormat(i));
            label->setWidth(260);
            label->setHeight(28);
            label->setX(labelX(i));
            label->setY(labelY(i));
        }
    }
    ~TableStage() { stage->removeChildren(); }
    TableStage(const TableStage&) = delete;
    TableStage& operator=(const TableStage&) = delete;
};

void renderStage(benchmark::State& state) {
    const PangoText text;
    const Rasteriser rasteriser(text.engine().painter());
    const TableStage table(rasteriser);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rasteriser.renderStage(*table.stage));
    }
    state.SetItemsProcessed(state.iterations() * STAGE_WIDTH * STAGE_HEIGHT);
}

// (a) A kept frame of a stage where nothing changed.
void unchangedStage(benchmark::State& state) {
    const PangoText text;
    StageRenderer renderer(text.engine().painter());
    const TableStage table{Rasteriser(text.engine().painter())};
    renderer.renderStage(*table.stage);
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.renderStage(*table.stage).size());
    }
    state.SetItemsProcessed(state.iterations() * STAGE_WIDTH * STAGE_HEIGHT);
}

// (c) The first frame of a renderer that has kept nothing yet.
void firstFrame(benchmark::State& state) {
    const PangoText text;
    const TableStage table{Rasteriser(text.engine().painter())};
    for (auto _ : state) {
        // The labels are laid out again, as nothing is kept before a first frame.
        state.PauseTiming();
        for (int i = 0; i < LABELS; ++i) {
            auto& label = static_cast<TextField&>(*table.stage->getChildAt(2 + i));
            label.setText(labelText(i));
            label.setTextFormat(labelFormat(i));
        }
        state.ResumeTiming();
        StageRenderer renderer(text.engine().painter());
        benchmark::DoNotOptimize(renderer.renderStage(*table.stage).size());
    }
    state.SetItemsProcessed(state.iterations() * STAGE_WIDTH * STAGE_HEIGHT);
}

// Paints a bitmap's pixels under the current transform, as a hand-written client would.
void paintPixels(cairo_t* cr, const BitmapData& pixels) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data())), CAIRO_FORMAT_ARGB32,
        pixels.width(), pixels.height(), pixels.stride());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, 0, 0, pixels.width(), pixels.height());
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(surface);
}

// (c)'s baseline: the same frame drawn by plain cairo and pango calls into a new surface.
void plainCairoFrame(benchmark::State& state) {
    const PangoText text;
    const TableStage table{Rasteriser(text.engine().painter())};
    std::vector<platform::display::TextFormat> formats;
    for (int i = 0; i < LABELS; ++i) {
        formats.push_back(TextField().defaultTextFormat().merged(labelFormat(i)));
    }
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, STAGE_WIDTH, STAGE_HEIGHT);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_save(cr);
        cairo_scale(cr, 0.8, 0.8);
        paintPixels(cr, *table.feltPixels);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 900 + WHEEL_SIDE / 2.0, 120 + WHEEL_SIDE / 2.0);
        cairo_rotate(cr, WHEEL_TURN * std::numbers::pi / 180);
        cairo_translate(cr, -WHEEL_SIDE / 2.0, -WHEEL_SIDE / 2.0);
        paintPixels(cr, *table.wheelPixels);
        cairo_restore(cr);
        for (int i = 0; i < LABELS; ++i) {
            cairo_save(cr);
            cairo_translate(cr, labelX(i), labelY(i));
            cairo_rectangle(cr, 0, 0, 260, 28);
            cairo_clip(cr);
            cairo_translate(cr, TextField::GUTTER, TextField::GUTTER);
            text.engine().draw(cr, labelText(i), formats[static_cast<std::size_t>(i)], 0,
                               260 - 2 * TextField::GUTTER);
            cairo_restore(cr);
        }
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    state.SetItemsProcessed(state.iterations() * STAGE_WIDTH * STAGE_HEIGHT);
}

constexpr int CHIPS = 20;
constexpr int CHIP_SIDE = 50;

std::shared_ptr<Sprite> chip(std::uint32_t colour) {
    auto art = Sprite::create();
    auto& g = art->graphics();
    g.lineStyle(2, 0xFFFFFF);
    g.beginFill(colour);
    g.drawCircle(CHIP_SIDE / 2.0, CHIP_SIDE / 2.0, CHIP_SIDE / 2.0 - 2);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.8);
    g.drawCircle(CHIP_SIDE / 2.0, CHIP_SIDE / 2.0, CHIP_SIDE / 4.0);
    g.endFill();
    return art;
}

// (d) A kept frame while the wheel turns and twenty chips at alpha 0.5 slide across the table.
void wheelAndChips(benchmark::State& state) {
    const PangoText text;
    StageRenderer renderer(text.engine().painter());
    const TableStage table{Rasteriser(text.engine().painter())};
    std::vector<std::shared_ptr<Sprite>> chips;
    for (int i = 0; i < CHIPS; ++i) {
        auto one = table.stage->addChild(chip(i % 2 == 0 ? 0x1040C0 : 0xC02020));
        one->setAlpha(0.5);
        one->setX(40 + i * 40);
        one->setY(300 + i % 5 * 40);
        chips.push_back(one);
    }
    renderer.renderStage(*table.stage);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        table.wheelHolder->setRotation(WHEEL_TURN + frame * 3);
        for (int i = 0; i < CHIPS; ++i) {
            chips[static_cast<std::size_t>(i)]->setX(40 + (i * 40 + frame * 3) % 1100);
        }
        benchmark::DoNotOptimize(renderer.renderStage(*table.stage).size());
    }
    state.SetItemsProcessed(state.iterations() * STAGE_WIDTH * STAGE_HEIGHT);
}

// The 370x370 wheel turned a little further each frame about its centre on a 1280x800 frame: our
// own path, cairo's general bilinear path, and the floor, a copy of the wheel's own pixels.
Matrix wheelTurned(int frame) {
    Matrix m = Matrix{}.translate(-WHEEL_SIDE / 2.0, -WHEEL_SIDE / 2.0);
    m.rotate((WHEEL_TURN + frame * 3) * std::numbers::pi / 180);
    m.translate(480.25, 399.5);
    return m;
}

void turnedWheel(benchmark::State& state, bool ours) {
    const auto wheel = wheelBitmap(Rasteriser());
    BitmapData frame(STAGE_WIDTH, STAGE_HEIGHT, false, 0xFF204030);
    const BitmapSurface surface(frame);
    int turn = 0;
    for (auto _ : state) {
        const Matrix m = wheelTurned(++turn);
        if (ours) {
            TurnedBitmapPainter::paint({wheel->data(), WHEEL_SIDE, WHEEL_SIDE, wheel->stride() / 4},
                                       {frame.data(), STAGE_WIDTH, STAGE_HEIGHT, frame.stride() / 4}, m,
                                       {0, 0, STAGE_WIDTH, STAGE_HEIGHT});
        } else {
            cairo_t* cr = cairo_create(surface.get());
            const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
            cairo_set_matrix(cr, &matrix);
            paintPixels(cr, *wheel);
            cairo_destroy(cr);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * WHEEL_SIDE * WHEEL_SIDE);
}

void turnedWheelOurs(benchmark::State& state) {
    turnedWheel(state, true);
}

void turnedWheelCairo(benchmark::State& state) {
    turnedWheel(state, false);
}

void copyWheel(benchmark::State& state) {
    copyFloor(state, WHEEL_SIDE, WHEEL_SIDE);
}

constexpr int COLUMNS = 20;
constexpr double COLUMN_WIDTH = 800.0 / COLUMNS;

// Where a column's highlight lies: over the column, or inside the column's own picture.
enum class Highlight : std::uint8_t { over, inside };

// The felt as a zoomable table builds it: the cloth, then twenty columns, each with its share of the
// weave and the chip spots and a highlight, each kept as a picture of its own when `cached`.
struct ColumnFelt {
    std::shared_ptr<Stage> stage = Stage::create();
    std::shared_ptr<Sprite> felt = Sprite::create();
    std::vector<std::shared_ptr<Shape>> highlights;

    ColumnFelt(bool cached, Highlight where) {
        stage->setStageSize(FELT_WIDTH, FELT_HEIGHT);
        felt->setScaleX(2);
        felt->setScaleY(2);
        stage->addChild(felt);
        auto cloth = felt->addChild(Shape::create());
        cloth->graphics().beginFill(0x1E6B34);
        cloth->graphics().drawRoundRect(0, 0, 800, 480, 60, 60);
        cloth->graphics().endFill();
        std::uint32_t seed = 12345;
        const auto next = [&seed](double range) {
            seed = seed * 1664525 + 1013904223;
            return range * static_cast<double>(seed >> 8) / static_cast<double>(1 << 24);
        };
        std::vector<std::shared_ptr<Shape>> lights;
        for (int c = 0; c < COLUMNS; ++c) {
            auto column = felt->addChild(Sprite::create());
            column->setX(c * COLUMN_WIDTH);
            auto& g = column->graphics();
            g.lineStyle(1, 0x2A8044, 0.6);
            for (int i = 0; i < 300 / COLUMNS; ++i) {
                const double x0 = next(COLUMN_WIDTH), y0 = next(480);
                const double x1 = next(COLUMN_WIDTH), y1 = next(480);
                g.moveTo(x0, y0);
                g.lineTo(x1, y1);
            }
            g.lineStyle(2, 0xE8D8A0, 0.8);
            for (int i = 0; i < 200 / COLUMNS; ++i) {
                const double radius = 4 + next(8);
                const double x = radius + next(COLUMN_WIDTH - 2 * radius), y = next(480);
                g.beginFill(0x145A28, 0.5);
                g.drawCircle(x, y, radius);
                g.endFill();
            }
            auto highlight = Shape::create();
            if (where == Highlight::inside) {
                column->addChild(highlight);
            } else {
                highlight->setX(column->x());
                lights.push_back(highlight);
            }
            highlight->graphics().beginFill(0xFFFFFF);
            highlight->graphics().drawRect(1, 1, COLUMN_WIDTH - 2, 478);
            highlight->graphics().endFill();
            highlight->setAlpha(0);
            highlights.push_back(highlight);
            column->setCacheAsBitmap(cached);
        }
        for (const auto& light : lights) {
            felt->addChild(light);
        }
    }
    ~ColumnFelt() { stage->removeChildren(); }
    ColumnFelt(const ColumnFelt&) = delete;
    ColumnFelt& operator=(const ColumnFelt&) = delete;
};

// (b)'s baseline: the whole vector felt drawn again.
void repaintColumnFelt(benchmark::State& state) {
    const ColumnFelt felt(false, Highlight::over);
    const Rasteriser rasteriser;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rasteriser.renderStage(*felt.stage));
    }
    state.SetItemsProcessed(state.iterations() * FELT_WIDTH * FELT_HEIGHT);
}

// A kept frame of the felt after one column lit up or went dark, the next column each frame.
void changeColumns(benchmark::State& state, Highlight where) {
    const ColumnFelt felt(true, where);
    StageRenderer renderer;
    renderer.renderStage(*felt.stage);
    int frame = 0;
    for (auto _ : state) {
        auto& highlight = *felt.highlights[static_cast<std::size_t>(frame % COLUMNS)];
        highlight.setAlpha(highlight.alpha() > 0 ? 0 : 0.3);
        ++frame;
        benchmark::DoNotOptimize(renderer.renderStage(*felt.stage).size());
    }
    state.SetItemsProcessed(state.iterations() * FELT_WIDTH * FELT_HEIGHT);
}

// (b) The highlight lies over the column: the column's kept picture stays.
void feltColumnLit(benchmark::State& state) {
    changeColumns(state, Highlight::over);
}

// (b) The highlight lies inside the column's picture, which is drawn again from its vectors.
void feltColumnRedrawn(benchmark::State& state) {
    changeColumns(state, Highlight::inside);
}

BENCHMARK(copyFelt)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawFelt)->Unit(benchmark::kMicrosecond);
BENCHMARK(copyStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(renderStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(unchangedStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainCairoFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(wheelAndChips)->Unit(benchmark::kMicrosecond);
BENCHMARK(repaintColumnFelt)->Unit(benchmark::kMicrosecond);
BENCHMARK(feltColumnLit)->Unit(benchmark::kMicrosecond);
BENCHMARK(feltColumnRedrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(copyWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(turnedWheelOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(turnedWheelCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(copyWheel)->Unit(benchmark::kMicrosecond);
BENCHMARK(displaceWindow)->Unit(benchmark::kMicrosecond);

// Each median as a ratio to its baseline.
void printRatios(const bench_support::Medians& medians) {
    const auto ratio = [&](const char* name, const char* base, const char* goal) {
        const auto time = medians.find(name);
        const auto floor = medians.find(base);
        if (time == medians.end() || floor == medians.end()) {
            std::printf("  %-18s n/a\n", name);
        } else {
            std::printf("  %-18s %7.2fx %-18s %s\n", name, time->second / floor->second, base, goal);
        }
    };
    std::printf("\nratio of each median to its baseline's:\n");
    ratio("drawFelt", "copyFelt", "");
    ratio("renderStage", "copyStage", "");
    ratio("unchangedStage", "copyStage", "(a) goal <= 2");
    ratio("repaintColumnFelt", "feltColumnLit", "(b) goal >= 20: how much cheaper a lit column is");
    ratio("repaintColumnFelt", "feltColumnRedrawn", "(b) the same, the column's own drawing changed");
    ratio("firstFrame", "plainCairoFrame", "(c) goal <= 1.1");
    ratio("wheelAndChips", "copyStage", "(d)");
    ratio("displaceWindow", "copyWindow", "");
    ratio("turnedWheelOurs", "turnedWheelCairo", "(e) the turned wheel, our path / cairo's general path");
    ratio("turnedWheelOurs", "copyWheel", "(e) the same / a copy of the wheel's pixels");
}

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runMedians(argc, argv, 5, false, printRatios);
}
