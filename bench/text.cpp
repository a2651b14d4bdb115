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

void ButtonCaption(benchmark::State& state)
{
    Target target(90, 24);
    for (auto _ : state) {
        RECT rect{0, 0, 90, 24};
        benchmark::DoNotOptimize(
            DrawText(target.Get(), "&Terminer", -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER));
    }
}
BENCHMARK(ButtonCaption);

void TwoLineLabel(benchmark::State& state)
{
    Target target(160, 30);
    for (auto _ : state) {
        RECT rect{0, 0, 160, 30};
        benchmark::DoNotOptimize(
            DrawText(target.Get(), "Nombre de chocs en 5 s\nsur la surface 'S'", -1, &rect, DT_CENTER));
    }
}
BENCHMARK(TwoLineLabel);

void MeasureCaption(benchmark::State& state)
{
    Target target(8, 8);
    for (auto _ : state) {
        RECT rect{0, 0, 0, 0};
        benchmark::DoNotOptimize(
            DrawText(target.Get(), "Temp\xE9rature du gaz", -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_CENTER));
    }
}
BENCHMARK(MeasureCaption);

// Every iteration asks for a size no font had before: the face lookup, the
// face opening and the rendering of each glyph, as a new style does once.
void FirstUseOfAFont(benchmark::State& state)
{
    Target target(160, 60);
    LONG height = -8;
    for (auto _ : state) {
        if (--height < -60) {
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
