// Block transfers between device contexts.
#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/internal/area.h"
#include "platform/gdi/internal/dc.h"
#include "platform/gdi/internal/raster.h"

namespace {

// The destination rows and where their source lies: the source's own rows,
// or (for a transfer within one surface, which may overlap itself) a copy.
struct Rows {
    plat::Surface& dest;
    RECT area;
    const plat::Surface& source;
    int dx;
    int dy;
    const std::uint32_t* copy;  // null, or the source block, row after row
};

// A conversion's colours, kept in a pending transfer, and the conversion again.
std::array<std::uint32_t, 2> Colors(plat::raster::Same) { return {0, 0}; }
std::array<std::uint32_t, 2> Colors(plat::raster::ColorToMono c) { return {c.background, 0}; }
std::array<std::uint32_t, 2> Colors(plat::raster::MonoToColor c) { return {c.text, c.difference}; }

template <class Conversion>
Conversion Rebuilt(const plat::PendingTransfer& transfer)
{
    if constexpr (std::is_same_v<Conversion, plat::raster::Same>)
        return {};
    else if constexpr (std::is_same_v<Conversion, plat::raster::ColorToMono>)
        return {transfer.first};
    else
        return {transfer.first, transfer.second};
}

template <class Operation, class Conversion>
void ApplyRow(plat::Surface& dest, int y, const plat::PendingTransfer& transfer)
{
    const RECT& a = transfer.area;
    plat::raster::CombineRow<Operation>(dest, y, a.left, a.right, *transfer.source, y + transfer.dy, a.left + transfer.dx,
                                        Rebuilt<Conversion>(transfer));
}

// A picture drawn through a mask (XOR the picture, AND the mask made
// colour, XOR the picture again) leaves the target where the mask is white
// and puts the picture where it is black: a mask row of runs of those two is
// done as copies of the picture's spans, in one pass; any other row as the
// three transfers.
void ApplyMaskedRow(plat::Surface& dest, int y, const plat::PendingTransfer* three)
{
    const plat::PendingTransfer& picture = three[0];
    const plat::PendingTransfer& mask = three[1];
    const RECT& a = picture.area;
    const plat::raster::MonoToColor convert = Rebuilt<plat::raster::MonoToColor>(mask);
    const plat::RowRuns* runs = mask.source->Runs(y + mask.dy);
    const auto plain = [&](std::uint32_t pixel) { return pixel == plat::kPixelWhite || pixel == plat::kPixelBlack; };
    plat::Run spans[plat::kMaxRuns];
    const int count = runs ? plat::raster::RunsWithin(*runs, a.left + mask.dx, a.right + mask.dx, -mask.dx, convert, spans) : 0;
    if (count == 0 || !std::all_of(spans, spans + count, [&](const plat::Run& run) { return plain(run.pixel); })) {
        for (int i = 0; i < 3; ++i)
            three[i].apply(dest, y, three[i]);
        return;
    }
    int start = int(a.left);
    for (int i = 0; i < count; ++i) {
        if (spans[i].pixel == plat::kPixelBlack)
            plat::raster::CombineRow<plat::raster::Copy>(dest, y, start, spans[i].end, *picture.source, y + picture.dy,
                                                         start + picture.dx, plat::raster::Same{});
        start = spans[i].end;
    }
}

// Joins the last three transfers waiting on dest when they draw a picture
// through a mask.
void JoinMaskedDraw(plat::Surface& dest)
{
    const std::span<plat::PendingTransfer> waiting = dest.Waiting();
    if (waiting.size() < 3)
        return;
    plat::PendingTransfer& first = waiting[waiting.size() - 3];
    const plat::PendingTransfer& mask = waiting[waiting.size() - 2];
    const plat::PendingTransfer& last = waiting.back();
    constexpr auto xorPicture = &ApplyRow<plat::raster::Xor, plat::raster::Same>;
    if (first.apply == xorPicture && last.apply == xorPicture && first.source == last.source && first.dx == last.dx &&
        first.dy == last.dy && plat::SameRect(first.area, last.area) &&
        mask.apply == &ApplyRow<plat::raster::And, plat::raster::MonoToColor> && plat::SameRect(mask.area, first.area))
        first.applyThree = &ApplyMaskedRow;
}

// A copy of a target's area composed on through a mask and copied back (a
// masked draw on a scratch copy, which keeps a half-drawn state off the
// target) is the masked draw on the target itself when nothing has touched
// the copy's rows since: done so, the scratch rows are never worked out.
// Where the scratch copied exactly the area it gives back, it is left to copy
// that area from the target once the draw is done there: the same pixels,
// and the target need not first give the scratch its rows as they were.
bool DrawOnTargetThroughMask(const Rows& rows)
{
    const std::span<const plat::PendingTransfer> waiting = rows.source.Waiting();
    if (waiting.size() != 4 || !waiting[1].applyThree)
        return false;
    const plat::PendingTransfer copy = waiting[0];
    const RECT read = plat::Offset(rows.area, rows.dx, rows.dy);
    const bool copiedBack = copy.apply == &ApplyRow<plat::raster::Copy, plat::raster::Same> && copy.source == &rows.dest &&
                            copy.dx == -rows.dx && copy.dy == -rows.dy && plat::Covers(copy.area, read) &&
                            plat::Covers(waiting[1].area, read);
    if (!copiedBack || waiting[1].source == &rows.dest || waiting[2].source == &rows.dest ||
        !rows.source.Untouched(int(read.top), int(read.bottom)))
        return false;
    // Read through a constant DC, the scratch is still a bitmap made to be drawn on.
    plat::Surface& scratch = const_cast<plat::Surface&>(rows.source);
    const bool copiesAfter = plat::SameRect(copy.area, read);
    if (copiesAfter)
        scratch.DropWaiting(0);
    for (const plat::PendingTransfer& three : scratch.Waiting().last(3)) {
        plat::PendingTransfer moved = three;
        moved.area = rows.area;
        moved.dx += rows.dx;
        moved.dy += rows.dy;
        moved.applyThree = nullptr;
        rows.dest.Defer(moved);
    }
    JoinMaskedDraw(rows.dest);
    if (copiesAfter)
        scratch.Defer(copy);
    return true;
}

// Below this many pixels a transfer costs less done than kept.
constexpr LONG kSmallestPending = 4096;

// Large transfers wait until their rows are needed, but for a transfer
// within one surface, which is done from a copy at once.
template <class Operation, class Conversion>
void CombineRows(const Rows& rows, Conversion convert)
{
    const std::array<std::uint32_t, 2> colors = Colors(convert);
    const LONG pixels = (rows.area.right - rows.area.left) * (rows.area.bottom - rows.area.top);
    constexpr bool kPlain = std::is_same_v<Conversion, plat::raster::Same>;
    constexpr bool kCopies = kPlain && std::is_same_v<Operation, plat::raster::Copy>;
    const plat::PendingTransfer pending{&ApplyRow<Operation, Conversion>, &rows.source, rows.area, rows.dx, rows.dy,
                                        colors[0], colors[1], nullptr, kCopies};
    if (!rows.copy && pixels >= kSmallestPending) {
        if constexpr (kCopies) {
            if (DrawOnTargetThroughMask(rows))
                return;
        }
        if (rows.dest.Defer(pending)) {
            if constexpr (kPlain && std::is_same_v<Operation, plat::raster::Xor>)
                JoinMaskedDraw(rows.dest);
            return;
        }
    }
    const RECT& a = rows.area;
    const std::ptrdiff_t width = a.right - a.left;
    for (LONG y = a.top; y < a.bottom; ++y) {
        if (rows.copy)
            plat::raster::CombinePixels<Operation>(rows.dest, y, a.left, a.right, rows.copy + (y - a.top) * width, convert);
        else
            plat::raster::CombineRow<Operation>(rows.dest, y, a.left, a.right, rows.source, y + rows.dy, a.left + rows.dx,
                                                convert);
    }
}

// Callers pass only the source raster operations.
template <class Conversion>
void Transfer(DWORD rop, const Rows& rows, Conversion convert)
{
    using namespace plat::raster;
    switch (rop) {
    case SRCINVERT:
        CombineRows<Xor>(rows, convert);
        break;
    case SRCAND:
        CombineRows<And>(rows, convert);
        break;
    case SRCPAINT:
        CombineRows<Or>(rows, convert);
        break;
    default:
        CombineRows<Copy>(rows, convert);
        break;
    }
}

// Picks the conversion between the two surfaces' formats.
void TransferConverted(DWORD rop, const plat::DeviceContext& destDc, const plat::DeviceContext& sourceDc, const Rows& rows)
{
    using plat::PixelFormat;
    const PixelFormat from = sourceDc.Target().Format();
    if (from == rows.dest.Format()) {
        Transfer(rop, rows, plat::raster::Same{});
    } else if (from == PixelFormat::Xrgb32) {
        Transfer(rop, rows, plat::raster::ColorToMono{plat::ToPixel(sourceDc.bkColor)});
    } else {
        const std::uint32_t text = plat::ToPixel(destDc.textColor);
        Transfer(rop, rows, plat::raster::MonoToColor{text, text ^ plat::ToPixel(destDc.bkColor)});
    }
}

// The source block of a transfer within one surface, read before any of it
// is written.
const std::uint32_t* CopyOfBlock(const plat::Surface& source, const RECT& area, int dx, int dy)
{
    std::vector<std::uint32_t>& copy = plat::Gdi().blitCopy;
    const std::ptrdiff_t width = area.right - area.left;
    copy.resize(std::size_t(width) * std::size_t(area.bottom - area.top));
    for (LONG y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = copy.data() + (y - area.top) * width;
        const std::uint32_t* pixels = source.ReadRow(y + dy, area.left + dx, area.right + dx, row);
        if (pixels != row)
            std::copy_n(pixels, width, row);
    }
    return copy.data();
}

bool IsSourceRop(DWORD rop)
{
    return rop == SRCCOPY || rop == SRCINVERT || rop == SRCAND || rop == SRCPAINT;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC src, int xSrc, int ySrc, DWORD rop)
{
    if (rop == PATCOPY)
        return PatBlt(dest, x, y, cx, cy, rop);
    plat::DeviceContext* destDc = plat::LookupHandleAs<plat::DeviceContext>(dest);
    const plat::DeviceContext* sourceDc = plat::LookupHandleAs<plat::DeviceContext>(src);
    if (!destDc || !sourceDc || !IsSourceRop(rop))
        return FALSE;
    if (cx <= 0 || cy <= 0)
        return TRUE;

    // Source point minus destination point, both in surface coordinates.
    const std::int64_t dx = std::int64_t(xSrc) + sourceDc->Origin().x - (std::int64_t(x) + destDc->Origin().x);
    const std::int64_t dy = std::int64_t(ySrc) + sourceDc->Origin().y - (std::int64_t(y) + destDc->Origin().y);
    // Pixels outside the source's clip are not read, and their destination
    // pixels stay as they are.
    const plat::Area area = plat::Intersect(plat::ClippedArea(*destDc, {x, y, std::int64_t(x) + cx, std::int64_t(y) + cy}),
                                            plat::Offset(plat::ToArea(sourceDc->Clip()), -dx, -dy));
    if (area.Empty())
        return TRUE;

    const RECT rect = area.ToRect();
    plat::Surface& destSurface = destDc->Target();
    const plat::Surface& sourceSurface = sourceDc->Target();
    const Rows rows{destSurface, rect, sourceSurface, int(dx), int(dy),
                    &sourceSurface == &destSurface ? CopyOfBlock(sourceSurface, rect, int(dx), int(dy)) : nullptr};
    TransferConverted(rop, *destDc, *sourceDc, rows);
    destSurface.AddDamage(rect);
    return TRUE;
}
