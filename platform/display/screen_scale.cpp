#include "platform/display/screen_scale.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/base/rect.h"

namespace plat {

namespace {

constexpr SIZE kSmallestScaledScreen{1920, 1080};

// Division rounding toward minus infinity, for positions left of or above the picture.
LONG FloorDiv(LONG value, LONG divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

std::uint32_t* RowAt(std::uint32_t* pixels, std::size_t pitch, LONG y)
{
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(pixels) + std::size_t(y) * pitch);
}

// How many blocks ahead of the one being written Show asks for the target's
// rows. A screen row is as wide as a page or more, so each row of the area
// starts on pages of its own, which the hardware does not fetch ahead across:
// asked for early, the rows' pages and first lines arrive while the blocks
// above are written. On a 3840 x 2160 screen at scale 2 this cut the whole
// program's CPU by up to a sixth; 4 to 24 blocks ahead do about as well.
// That is one block at a time, for rows up to two pages apart.
constexpr LONG kBlocksAhead = 12;

// Rows farther apart (a screen 2560 pixels wide and more) are asked for in
// bursts: kBurstRows real rows at once, a burst ahead. Each such row's page
// needs a walk of the page tables of its own; one block at a time, the
// walks kept the writes waiting, and asked for together they overlap.
// Writing a 216 x 186 area of a 3840-pixel-wide screen took about 30 us in
// bursts and 43 one block at a time, the caches and translations emptied
// between writes; the whole program's CPU at scale 2 fell by about 3 %. On
// a 1920-pixel-wide screen bursts took longer: 30 us against 22.
constexpr std::size_t kBurstPitch = 2 * 4096;
constexpr LONG kBurstRows = 32;

#if defined(__x86_64__)
// Whether the processor has the prefetch for writing, which fetches a line
// ready to be written; the compiler's baseline leaves it out.
bool PrefetchesForWriting()
{
    unsigned int eax = 0;
    unsigned int ebx = 0;
    unsigned int ecx = 0;
    unsigned int edx = 0;
    return __get_cpuid(0x80000001, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_PRFCHW) != 0;
}
#endif

// The rows top to bottom of the target, from byte offset left for bytes:
// their first and last cache lines, which are on every page a row of up to
// a page touches, handed to prefetch.
template <class Prefetch>
void PrefetchEachRow(std::uint32_t* target, std::size_t pitch, LONG top, LONG bottom, LONG left, std::size_t bytes,
                     Prefetch prefetch)
{
    for (LONG y = top; y < bottom; ++y) {
        const std::byte* begin = reinterpret_cast<const std::byte*>(RowAt(target, pitch, y) + left);
        prefetch(begin);
        prefetch(begin + bytes - 1);
    }
}

// Asks for those rows to be written soon. The window system has just read
// them: a line fetched for reading would still have to be taken from it
// before the write.
void PrefetchRows(std::uint32_t* target, std::size_t pitch, LONG top, LONG bottom, LONG left, std::size_t bytes)
{
#if defined(__x86_64__)
    static const bool forWriting = PrefetchesForWriting();
    if (forWriting) {
        PrefetchEachRow(target, pitch, top, bottom, left, bytes,
                        [](const std::byte* line) { asm volatile("prefetchw %0" : : "m"(*line)); });
        return;
    }
#endif
    PrefetchEachRow(target, pitch, top, bottom, left, bytes, [](const std::byte* line) { __builtin_prefetch(line, 1); });
}

// The rows below are written so: the whole cache lines between a row's first
// and last line are streamed past the cache, as a line written whole needs
// no fetch; the first and last lines, written in part, were asked for ahead.
// Against plain stores this spared the program about a fifth of its CPU at
// scale 2 and about 5 % at scale 1. Only whole lines: streaming part of one
// is slower than the plain stores.
constexpr std::uintptr_t kLine = 64;
constexpr LONG kLinePixels = LONG(kLine / sizeof(std::uint32_t));

bool OnLine(const std::uint32_t* pixel) { return reinterpret_cast<std::uintptr_t>(pixel) % kLine == 0; }

// A row of width pixels from from, at scale 1.
void ShowRow(std::uint32_t* out, const std::uint32_t* from, LONG width)
{
    LONG i = 0;
#if defined(__SSE2__)
    for (; i < width && !OnLine(out + i); ++i)
        out[i] = from[i];
    for (; i + kLinePixels <= width; i += kLinePixels)
        for (LONG j = i; j < i + kLinePixels; j += 4)
            _mm_stream_si128(reinterpret_cast<__m128i*>(out + j), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + j)));
#endif
    for (; i < width; ++i)
        out[i] = from[i];
}

// Both real rows of a block row at scale 2, each pixel of from twice across.
void ShowDoubled(std::uint32_t* out, std::uint32_t* below, const std::uint32_t* from, LONG width)
{
    LONG i = 0;
    const auto twice = [&] { out[2 * i] = out[2 * i + 1] = below[2 * i] = below[2 * i + 1] = from[i]; };
#if defined(__SSE2__)
    for (; i < width && !OnLine(out + 2 * i); ++i)
        twice();
    if (OnLine(below + 2 * i)) {
        for (; i + kLinePixels / 2 <= width; i += kLinePixels / 2)
            for (LONG j = i; j < i + kLinePixels / 2; j += 4) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + j));
                for (std::uint32_t* to : {out + 2 * j, below + 2 * j}) {
                    _mm_stream_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi32(four, four));
                    _mm_stream_si128(reinterpret_cast<__m128i*>(to + 4), _mm_unpackhi_epi32(four, four));
                }
            }
    }
#endif
    for (; i < width; ++i)
        twice();
}

// Streamed stores are seen by other processes' reads only after a fence.
void EndStreaming()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace

int DefaultScale(SIZE real)
{
    const LONG across = real.cx / kSmallestScaledScreen.cx;
    const LONG down = real.cy / kSmallestScaledScreen.cy;
    return int(std::clamp<LONG>(std::min(across, down), 1, kMaxScale));
}

SIZE LogicalSize(SIZE real, int scale)
{
    const LONG k = std::max(scale, 1);
    return {std::max<LONG>(real.cx / k, 1), std::max<LONG>(real.cy / k, 1)};
}

ScreenLayout ChooseLayout(SIZE real, const ScreenOptions& options)
{
    const int scale = std::clamp(options.scale.value_or(DefaultScale(real)), 1, kMaxScale);
    if (options.window)
        return {scale, *options.window, {options.window->cx * scale, options.window->cy * scale}};
    return {scale, LogicalSize(real, scale), real};
}

ScreenView::ScreenView(SIZE logical, SIZE real, int scale)
    : m_logical(logical), m_real(real), m_scale(std::max(scale, 1))
{
    Centre();
}

void ScreenView::Refit(SIZE real)
{
    m_real = real;
    const LONG across = real.cx / std::max<LONG>(m_logical.cx, 1);
    const LONG down = real.cy / std::max<LONG>(m_logical.cy, 1);
    m_scale = int(std::clamp<LONG>(std::min(across, down), 1, kMaxScale));
    Centre();
}

void ScreenView::Centre()
{
    m_origin = {(m_real.cx - m_logical.cx * m_scale) / 2, (m_real.cy - m_logical.cy * m_scale) / 2};
}

POINT ScreenView::ToLogical(POINT real) const
{
    return {FloorDiv(real.x - m_origin.x, m_scale), FloorDiv(real.y - m_origin.y, m_scale)};
}

RECT ScreenView::ToReal(const RECT& logical) const
{
    const RECT scaled{m_origin.x + logical.left * m_scale, m_origin.y + logical.top * m_scale,
                      m_origin.x + logical.right * m_scale, m_origin.y + logical.bottom * m_scale};
    return Intersection(scaled, {0, 0, m_real.cx, m_real.cy});
}

std::vector<RECT> ScreenView::Border() const
{
    const RECT real{0, 0, m_real.cx, m_real.cy};
    const RECT picture = ToReal({0, 0, m_logical.cx, m_logical.cy});
    std::vector<RECT> border;
    const RECT bands[] = {
        {0, 0, real.right, picture.top},
        {0, picture.bottom, real.right, real.bottom},
        {0, picture.top, picture.left, picture.bottom},
        {picture.right, picture.top, real.right, picture.bottom},
    };
    for (const RECT& band : bands)
        if (!IsEmpty(band))
            border.push_back(band);
    return border;
}

ScreenView::Shown ScreenView::Visible(const RECT& area) const
{
    const RECT real = ToReal(Intersection(area, {0, 0, m_logical.cx, m_logical.cy}));
    if (IsEmpty(real))
        return {};
    // A real screen smaller than the picture may cut its edge pixels' blocks.
    const RECT logical{FloorDiv(real.left - m_origin.x, m_scale), FloorDiv(real.top - m_origin.y, m_scale),
                       FloorDiv(real.right - 1 - m_origin.x, m_scale) + 1,
                       FloorDiv(real.bottom - 1 - m_origin.y, m_scale) + 1};
    return {logical, real};
}

void ScreenView::Show(const Surface& source, POINT origin, const RECT& area, std::uint32_t* target,
                      std::size_t pitch, std::uint32_t* scratch) const
{
    const Shown shown = Visible(Intersection(area, Offset(source.Bounds(), origin.x, origin.y)));
    const RECT& logical = shown.logical;
    const RECT& real = shown.real;
    if (IsEmpty(real))
        return;
    const auto row = [&](LONG y) { return RowAt(target, pitch, y); };
    const std::size_t bytes = std::size_t(real.right - real.left) * sizeof(std::uint32_t);
    const LONG k = m_scale;
    // Every block whole: the real screen cuts none at the sides.
    const bool whole = m_origin.x + logical.left * k == real.left && m_origin.x + logical.right * k == real.right;
    // The first real row of block ly, within the shown rows; the next block's
    // first row ends it.
    const auto blockTop = [&](LONG ly) { return std::clamp(m_origin.y + ly * k, real.top, real.bottom); };
    // Blocks asked for at once, and how far ahead.
    const LONG group = pitch > kBurstPitch ? std::max<LONG>(kBurstRows / k, 1) : 1;
    const LONG ahead = pitch > kBurstPitch ? group : kBlocksAhead;
    PrefetchRows(target, pitch, real.top, blockTop(logical.top + ahead), real.left, bytes);
    for (LONG ly = logical.top; ly < logical.bottom; ++ly) {
        const LONG top = blockTop(ly);
        const LONG bottom = blockTop(ly + 1);
        if ((ly - logical.top) % group == 0)
            PrefetchRows(target, pitch, blockTop(ly + ahead), blockTop(ly + ahead + group), real.left, bytes);
        const std::uint32_t* from =
            source.ReadRow(int(ly - origin.y), int(logical.left - origin.x), int(logical.right - origin.x), scratch);
        std::uint32_t* first = row(top);
        if (k == 1) {
            ShowRow(first + real.left, from, logical.right - logical.left);
        } else if (k == 2 && whole) {
            // The common large screen: both rows of the block in one loop,
            // rather than the second read back from the first.
            std::uint32_t* below = bottom > top + 1 ? row(top + 1) : first;
            ShowDoubled(first + real.left, below + real.left, from, logical.right - logical.left);
            continue;
        } else {
            for (LONG lx = logical.left; lx < logical.right; ++lx)
                std::fill(first + std::max(real.left, m_origin.x + lx * k),
                          first + std::min(real.right, m_origin.x + (lx + 1) * k), from[lx - logical.left]);
        }
        // The block's other rows repeat its first.
        for (LONG y = top + 1; y < bottom; ++y)
            std::memcpy(row(y) + real.left, first + real.left, bytes);
    }
    EndStreaming();
}

void ScreenView::Fill(const RECT& area, std::uint32_t pixel, std::uint32_t* target, std::size_t pitch) const
{
    const RECT real = Visible(area).real;
    for (LONG y = real.top; y < real.bottom; ++y) {
        std::uint32_t* row = RowAt(target, pitch, y);
        std::fill(row + real.left, row + real.right, pixel);
    }
}

}  // namespace plat
