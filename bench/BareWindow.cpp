// The least a windowed player of ours must hold: an SDL window of the player's size with its renderer
// and one streaming texture, one frame drawn by cairo with one text laid out by pango, uploaded and
// presented for a few frames. player_memory_bench measures its peak memory as the player's baseline.
#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;
constexpr int FRAMES = 30;

// A felt-like background, a gradient plate and one line of text: what a table's first frame draws.
void drawFrame(cairo_t* cairo) {
    cairo_set_source_rgb(cairo, 0.05, 0.35, 0.2);
    cairo_paint(cairo);
    cairo_pattern_t* light = cairo_pattern_create_radial(640, 400, 50, 640, 400, 600);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cairo, light);
    cairo_rectangle(cairo, 100, 100, 1080, 600);
    cairo_fill(cairo);
    cairo_pattern_destroy(light);

    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Bold 28");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, "Balance: $1,000.00", -1);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, 40, 30);
    pango_cairo_show_layout(cairo, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

int fail(const char* what) {
    std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return fail("no video");
    }
    // As the player makes its window.
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          WIDTH, HEIGHT, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        return fail("no window");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        return fail("no renderer");
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, WIDTH, HEIGHT);
    if (texture == nullptr) {
        return fail("no texture");
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cairo = cairo_create(surface);
    drawFrame(cairo);
    cairo_surface_flush(surface);
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface),
                      cairo_image_surface_get_stride(surface));

    for (int frame = 0; frame < FRAMES; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
