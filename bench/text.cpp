// Text as the screens draw it at every paint: a raised button's caption, the
// two-line hit-count label, a measurement; and the first use of a new font.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"

namespace {

LOGFONT DialogFont(LONG height)
{
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = FW_NORMAL;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    return logFont;
}

// A memory DC with a colour bitmap and the dialog font selected.
class Target {
public:
    Target(int width, int height)
        : m_dc(CreateCompatibleDC(nullptr)),
          m_bitmap(CreateBitmap(width, height, 1, 32, nullptr)),
          m_oldBitmap(SelectObject(m_dc, m_bitmap)),
          m_font(CreateFontIndirect(&kDialog)),
          m_oldFont(SelectObject(m_dc, m_font))
    {
        SetBkMode(m_dc, TRANSPARENT);
    }
    ~Target()
    {
        SelectObject(m_dc, m_oldFont);
        SelectObject(m_dc, m_oldBitmap);
        DeleteObject(m_font);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    HDC Get() const { return m_dc; }

private:
    static inline const LOGFONT kDialog = DialogFont(-11);
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_oldBitmap;
    HFONT m_font;
    HGDIOBJ m_oldFont;
};

// One DrawText call as a paint makes it, into a target of the given size.
void Caption(benchmark::State& state, int width, int height, const char* text, UINT format)
{
    Target target(width, height);
    for (auto _ : state) {
        RECT rect{0, 0, width, height};
        benchmark::DoNotOptimize(DrawText(target.Get(), text, -1, &rect, format));
    }
}
BENCHMARK_CAPTURE(Caption, button, 90, 24, "&Terminer", DT_SINGLELINE | DT_CENTER | DT_VCENTER);
BENCHMARK_CAPTURE(Caption, two_line_label, 160, 30, "Nombre de chocs en 5 s\nsur la surface 'S'", DT_CENTER);
// Measuring only, as the tip sizes its box.
BENCHMARK_CAPTURE(Caption, measure, 8, 8, "Temp\xE9rature du gaz", DT_CALCRECT | DT_SINGLELINE | DT_CENTER);

// Every iteration asks for a size no font had before, in this run or an
// earlier repetition: the face lookup, the face opening and the rendering of
// each glyph, as a new style does once.
void FirstUseOfAFont(benchmark::State& state)
{
    Target target(160, 60);
    static LONG height = -8;
    for (auto _ : state) {
        if (--height < -390) {
            state.SkipWithError("ran out of new sizes");
            break;
        }
        const LOGFONT logFont = DialogFont(height);
        HFONT font = CreateFontIndirect(&logFont);
        HGDIOBJ previous = SelectObject(target.Get(), font);
        RECT rect{0, 0, 160, 60};
        DrawText(target.Get(), "Temp\xE9rature du gaz", -1, &rect, DT_SINGLELINE);
        SelectObject(target.Get(), previous);
        DeleteObject(font);
    }
}
BENCHMARK(FirstUseOfAFont)->Iterations(40);

}  // namespace
