#include "engine/backends/TtfRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/backends/SharedLibrary.h"
#include "engine/core/Log.h"

namespace engine::backends {
namespace {

// The font library's functions, from the library opened on the first text (see SharedLibrary.h).
struct FontLibrary {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
};

void bindAll(SharedLibrary& library, FontLibrary& into)
{
    library.bind(into.Init, "TTF_Init");
    library.bind(into.WasInit, "TTF_WasInit");
    library.bind(into.Quit, "TTF_Quit");
    library.bind(into.OpenFont, "TTF_OpenFont");
    library.bind(into.CloseFont, "TTF_CloseFont");
    library.bind(into.SetFontWrappedAlign, "TTF_SetFontWrappedAlign");
    library.bind(into.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
}

void sayNoText(const std::string& why) { logError("Text cannot be drawn: " + why); }

// Opened on the first text, never at the end for none.
constinit LateLibrary<FontLibrary> fontLibrary("libSDL2_ttf-2.0.so.0", &bindAll);

const FontLibrary* ttf() { return fontLibrary.open(&sayNoText); }

// Open fonts by (file, size), closed at the latest when the process ends. Bounded: a game
// uses a handful, a fuzzer could ask for many.
struct OpenFonts : std::map<std::pair<std::string, int>, TTF_Font*> {
    ~OpenFonts() { closeAll(); }
    void closeAll()
    {
        const FontLibrary* fonts = fontLibrary.tried() ? ttf() : nullptr;
        if (!fonts)
            return;
        for (auto& [key, f] : *this)
            fonts->CloseFont(f);
        clear();
        if (fonts->WasInit())
            fonts->Quit();
    }
};
OpenFonts& openFonts()
{
    static OpenFonts fonts;
    return fonts;
}
constexpr size_t kMaxOpenFonts = 32;

TTF_Font* font(const std::string& path, int size)
{
    const FontLibrary* functions = ttf();
    if (!functions || (!functions->WasInit() && functions->Init() != 0))
        return nullptr;
    auto& fonts = openFonts();
    auto key = std::make_pair(path, size);
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    if (fonts.size() >= kMaxOpenFonts) {
        TtfRasterizer::shutdown();
        functions->Init();
    }
    TTF_Font* opened = functions->OpenFont(path.c_str(), size);
    if (opened)
        fonts[key] = opened;
    return opened;
}

int wrappedAlign(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// White glyphs with straight alpha are, premultiplied, all four channels the alpha. The
// picture is `width` wide when one is asked for, the text placed in it by the alignment.
Image toImage(SDL_Surface* rgba, int width, TextAlignment alignment)
{
    int w = std::max(width, rgba->w);
    int room = w - rgba->w;
    int shift = alignment == TextAlignment::Center ? room / 2 : alignment == TextAlignment::Right ? room : 0;
    Image image{w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(w) * rgba->h * 4, 0)};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            uint8_t a = row[x * 4 + 3];
            uint8_t* out = image.pixel(x + shift, y);
            out[0] = out[1] = out[2] = out[3] = a;
        }
    }
    SDL_UnlockSurface(rgba);
    return image;
}

} // namespace

void TtfRasterizer::install() { TextRasterizer::instance().render = &TtfRasterizer::render; }

std::optional<Image> TtfRasterizer::render(const std::string& fontPath, int pixelSize, const std::string& text,
                                           int width, TextAlignment alignment)
{
    TTF_Font* f = font(fontPath, std::max(pixelSize, 1));
    if (!f)
        return std::nullopt;
    if (text.find_first_not_of('\n') == std::string::npos)
        return Image{};
    ttf()->SetFontWrappedAlign(f, wrappedAlign(alignment));
    auto wrap = static_cast<Uint32>(std::max(width, 0)); // 0: break at '\n' only
    SDL_Surface* rendered = ttf()->RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    if (!rendered)
        return Image{}; // text the font has nothing to draw for
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return Image{};
    Image image = toImage(rgba, width, alignment);
    SDL_FreeSurface(rgba);
    return image;
}

void TtfRasterizer::shutdown() { openFonts().closeAll(); }

} // namespace engine::backends
