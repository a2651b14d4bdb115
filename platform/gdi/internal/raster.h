// Block transfers row by row. Each transfer picks one conversion and one
// operation at the start; per row it works on what the rows are: runs
// against runs give runs, a run against pixels one value over a span, pixels
// against pixels the vector loops.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/gdi/color.h"
#include "platform/gdi/internal/pixel_span.h"
#include "platform/gdi/surface.h"

namespace plat::raster {

using span::And;
using span::ColorToMono;
using span::Copy;
using span::MonoToColor;
using span::Or;
using span::Same;
using span::Xor;

// The runs of a row that cover x0 to x1, moved by shift and converted.
template <class Conversion>
int RunsWithin(const RowRuns& row, int x0, int x1, int shift, Conversion convert, Run* out)
{
    int count = 0;
    int start = 0;
    for (int i = 0; i < row.count && start < x1; ++i) {
        const Run& run = row.runs[std::size_t(i)];
        if (run.end > x0)
            out[count++] = {std::min<int>(run.end, x1) + shift, convert(run.pixel)};
        start = run.end;
    }
    return count;
}

// operation(dest, source) over runs of both, from x0: at most one run per
// end of either.
template <class Operation>
int CombineRuns(const Run* dest, int destCount, const Run* source, int sourceCount, Run* out)
{
    const Operation operation;
    int count = 0;
    int i = 0;
    int j = 0;
    while (i < destCount && j < sourceCount) {
        const int end = std::min(dest[i].end, source[j].end);
        const std::uint32_t pixel = operation(dest[i].pixel, source[j].pixel);
        if (count > 0 && out[count - 1].pixel == pixel)
            out[count - 1].end = end;
        else
            out[count++] = {end, pixel};
        i += dest[i].end == end;
        j += source[j].end == end;
    }
    return count;
}

// Pixels x0 to x1 of the destination's row y with x1 - x0 pixels from in. A
// row of runs is combined run by run as it is stored as pixels, in one pass.
template <class Operation, class Conversion>
void CombinePixels(Surface& dest, int y, int x0, int x1, const std::uint32_t* in, Conversion convert)
{
    const RowRuns* destRuns = dest.Runs(y);
    if (!destRuns) {
        span::Combine<Operation>(dest.Row(y) + x0, in, x1 - x0, convert);
        return;
    }
    Run under[kMaxRuns];
    const int count = RunsWithin(*destRuns, x0, x1, 0, Same{}, under);
    std::uint32_t* row = dest.RowAround(y, x0, x1);
    int start = x0;
    for (int i = 0; i < count; ++i) {
        span::CombineOver<Operation>(row + start, in + (start - x0), under[i].end - start, under[i].pixel, convert);
        start = under[i].end;
    }
}

// The width pixels from in as monochrome runs from x0, or 0 when they take
// more than out's 2 * kMaxRuns.
inline int MonochromeRuns(const std::uint32_t* in, int width, int x0, ColorToMono convert, Run* out)
{
    int count = 0;
    std::uint32_t pixel = convert(in[0]);
    for (int i = 1; i < width; ++i) {
        const std::uint32_t next = convert(in[i]);
        if (next == pixel)
            continue;
        if (count == 2 * kMaxRuns - 1)
            return 0;
        out[count++] = {x0 + i, pixel};
        pixel = next;
    }
    out[count++] = {x0 + width, pixel};
    return count;
}

// Whether operation(dest, value) is dest for every pixel.
template <class Operation>
constexpr bool Leaves(std::uint32_t value)
{
    if constexpr (std::is_same_v<Operation, And>)
        return value == kPixelWhite;
    else if constexpr (std::is_same_v<Operation, Copy>)
        return false;
    else
        return value == 0;
}

// Pixels x0 to x1 of the destination's row y with the source's pixels at sx0
// of its row sy; the rows lie in different surfaces.
template <class Operation, class Conversion>
void CombineRow(Surface& dest, int y, int x0, int x1, const Surface& source, int sy, int sx0, Conversion convert)
{
    const RowRuns* sourceRuns = source.Runs(sy);
    if (!sourceRuns) {
        const std::uint32_t* in = source.Row(sy) + sx0;
        if constexpr (std::is_same_v<Operation, Copy> && std::is_same_v<Conversion, ColorToMono>) {
            // A mask made from a picture is a few runs a row: kept as runs it
            // takes no pixel memory, and what it is combined with goes by spans.
            Run runs[2 * kMaxRuns];
            if (const int count = MonochromeRuns(in, x1 - x0, x0, convert, runs)) {
                dest.WriteRuns(y, x0, x1, runs, count);
                return;
            }
        }
        CombinePixels<Operation>(dest, y, x0, x1, in, convert);
        return;
    }
    Run runs[kMaxRuns];
    const int count = RunsWithin(*sourceRuns, sx0, sx0 + (x1 - x0), x0 - sx0, convert, runs);
    if (const RowRuns* destRuns = dest.Runs(y)) {
        if constexpr (std::is_same_v<Operation, Copy>) {
            dest.WriteRuns(y, x0, x1, runs, count);
        } else {
            Run under[kMaxRuns]{};
            const int underCount = RunsWithin(*destRuns, x0, x1, 0, Same{}, under);
            Run combined[2 * kMaxRuns];
            dest.WriteRuns(y, x0, x1, combined, CombineRuns<Operation>(under, underCount, runs, count, combined));
        }
        return;
    }
    std::uint32_t* row = dest.Row(y);
    int start = x0;
    for (int i = 0; i < count; ++i) {
        if (!Leaves<Operation>(runs[i].pixel))
            span::CombineValue<Operation>(row + start, runs[i].end - start, runs[i].pixel);
        start = runs[i].end;
    }
}


}  // namespace plat::raster
