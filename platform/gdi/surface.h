// Pixel buffers that device contexts draw on: a bitmap's pixels, or (for the
// window system) a window's. Rows are 32-bit 0x00RRGGBB values; a monochrome
// surface holds only kPixelBlack (bit 0) and kPixelWhite (bit 1), so every
// raster operation runs on one pixel type and converts only between formats.
//
// A row that is a few runs of one colour each (a band of a gradient between
// two border pixels, a row still black) is kept as those runs, not as pixels:
// fills and copies between such rows keep it so, anything else that writes
// the row stores it pixel by pixel first. A row gets pixel memory of its own
// when it is first stored as pixels and keeps it; once a writer walks rows by
// a stride, all rows move into one block, row after row. Rows of the same
// pixels may share one copy of them (ShareEqualRows), each taking a copy of
// its own when it is written.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/types.h"
#include "platform/gdi/color.h"
#include "platform/gdi/gdi.h"

namespace plat {

enum class PixelFormat { Monochrome, Xrgb32 };

// One colour from the end of the run before (0 for the first) to end.
struct Run {
    std::int32_t end;
    std::uint32_t pixel;
};

inline constexpr int kMaxRuns = 4;

// A row kept as runs: count runs, the last ending at the surface's width; a
// count of 0 means the row is stored as pixels.
struct RowRuns {
    std::uint8_t count = 0;
    // How many of the surface's pending transfers the row has had.
    std::uint8_t done = 0;
    // 1 + the index of the shared copy that holds the row's pixels, or 0.
    std::uint16_t shared = 0;
    std::array<Run, kMaxRuns> runs{};
};

class Surface;

// A transfer into a surface not done yet: it is done row by row when a row it
// covers is read or written, or when its source is about to change; a row
// that nothing reads before the surface is cleared is never worked out.
struct PendingTransfer {
    // Does the transfer for one row of the destination.
    void (*apply)(Surface& dest, int y, const PendingTransfer& transfer);
    const Surface* source;
    RECT area;  // in the destination, inside both surfaces
    int dx;     // source point minus destination point
    int dy;
    std::uint32_t first;  // the conversion's colours
    std::uint32_t second;
    // When set, does this transfer and the two after it for one row, in one
    // pass: a caller that sees three that go together joins them.
    void (*applyThree)(Surface& dest, int y, const PendingTransfer* three) = nullptr;
    // A plain copy: the area's pixels are the source's as they are.
    bool copies = false;
};

inline constexpr int kMaxPending = 6;

// Rows top to bottom - 1, grown to take in each row added.
struct RowRange {
    int top = 0;
    int bottom = 0;
    void Add(int y)
    {
        top = top == bottom ? y : std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
};

class Surface {
public:
    // Width and height must be positive; the pixels start black.
    Surface(int width, int height, PixelFormat format);
    // Pending transfers into or out of a surface are done before it moves or goes.
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    ~Surface();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    PixelFormat Format() const { return m_format; }
    RECT Bounds() const { return {0, 0, m_width, m_height}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // The row's pixels, storing the row pixel by pixel first; the pointer is
    // good until the row is next filled or copied into as a whole, or
    // RowsAsPixels is called.
    std::uint32_t* Row(int y)
    {
        Change(y);
        return WritableRow(y);
    }
    // Reading a row this way stores it as pixels too: readers that only copy
    // pixels on use ReadRow instead.
    const std::uint32_t* Row(int y) const
    {
        Settle(y);
        return StoredRow(y);
    }

    // Row y stored as pixels but for x0 to x1, which the caller then writes
    // whole: a row of runs need not be written out where it is overwritten.
    std::uint32_t* RowAround(int y, int x0, int x1);

    // Rows top to bottom - 1 stored pixel by pixel, for writers that walk
    // rows by a stride from the first: the address of row 0.
    std::uint32_t* RowsAsPixels(int top, int bottom);

    // The pixels x0 to x1 of row y, for readers that only copy them on: a
    // pointer into the surface where the row is stored pixel by pixel, else
    // `scratch` (room for x1 - x0 pixels) filled with them. Where a pending
    // plain copy gives those pixels, they are read from its source and the
    // row is left waiting.
    const std::uint32_t* ReadRow(int y, int x0, int x1, std::uint32_t* scratch) const;

    // The row's runs, or null when it is stored as pixels.
    const RowRuns* Runs(int y) const
    {
        Settle(y);
        const RowRuns& row = m_rows[std::size_t(y)];
        return row.count != 0 ? &row : nullptr;
    }

    // Pixels x0 to x1 of row y (0 <= x0 < x1 <= width) become the runs (at
    // most 2 * kMaxRuns), whose ends lie in (x0, x1], the last at x1. The row
    // stays runs when it was and they fit, else it is stored as pixels.
    void WriteRuns(int y, int x0, int x1, const Run* runs, int count);
    // The area (inside the surface) in one pixel.
    void Fill(const RECT& area, std::uint32_t pixel);

    // Records the transfer to be done later; false (and nothing recorded)
    // when it must be done now, its source being this surface.
    bool Defer(const PendingTransfer& transfer);
    // Whether pending transfers of other surfaces read this one.
    bool IsRead() const { return m_readers != 0; }
    // The transfers waiting, oldest first.
    std::span<PendingTransfer> Waiting() { return {m_pending.data(), m_pendingCount}; }
    std::span<const PendingTransfer> Waiting() const { return {m_pending.data(), m_pendingCount}; }
    // Drops a waiting transfer; rows that have had it keep what it did.
    void DropWaiting(std::size_t index);
    // Whether rows top to bottom - 1 have had none of the waiting transfers:
    // nothing has read or written them since the first was recorded.
    bool Untouched(int top, int bottom) const;

    // Rows stored as pixels that equal each other keep one copy between
    // them: a picture loaded once and drawn often is read from as many rows
    // as it has different ones. Does nothing once rows lie in one block.
    void ShareEqualRows();

    // Every pixel black again, as a new surface; pending transfers are dropped.
    void Clear();
    // The bytes of memory the surface holds, and what its pixels take when
    // every row is stored pixel by pixel.
    std::size_t Bytes() const;
    std::size_t FullBytes() const { return std::size_t(m_width) * std::size_t(m_height) * sizeof(std::uint32_t); }

    // The pixel that stands for a colour here: the colour itself, or on a
    // monochrome surface the nearer of black and white.
    std::uint32_t Encode(COLORREF color) const
    {
        return m_format == PixelFormat::Monochrome ? ToMonoPixel(ToPixel(color)) : ToPixel(color);
    }

    // The pixel as a colour value, CLR_INVALID outside the surface.
    COLORREF Color(int x, int y) const;

    // What was drawn since the last TakeDamage, as one bounding rectangle, so
    // that whoever shows the surface copies only what changed.
    void AddDamage(const RECT& area);
    RECT TakeDamage();

private:
    // Row y has had every pending transfer.
    void Settle(int y) const { SettleTo(y, m_pendingCount); }
    // Row y has had the first count pending transfers; a row being worked
    // out is written by them, and left to them.
    void SettleTo(int y, int count) const
    {
        if (m_rows[std::size_t(y)].done < count && y != m_applying)
            DoPending(y, count);
    }
    // Row y is about to change: pending transfers reading it, and those of
    // the row itself, are done first. A row being worked out is changed by
    // its own transfers: its readers wait, since they read the row as those
    // leave it.
    void Change(int y)
    {
        if (y == m_applying)
            return;
        if (m_readers != 0)
            SettleReaders(y, y + 1);
        Settle(y);
    }
    void DoPending(int y, int count) const;
    void DoPendingRow(int y, int count) const;
    // The first joined masked draw that row y still waits for among the
    // first count pending transfers, if any.
    const PendingTransfer* MaskedDrawFor(int y, int count) const;
    // The pending plain copy that gives pixels x0 to x1 of row y, if any.
    const PendingTransfer* CopyUnder(int y, int x0, int x1) const;
    // Pending plain copies inside the area are dropped: a new copy covers them.
    void DropCopiesUnder(const RECT& area);
    // Does the pending transfers of other surfaces that read rows top to
    // bottom - 1 of this one.
    void SettleReaders(int top, int bottom) const;
    // Every pending transfer into this surface done, and those reading it.
    void SettleAll() const;
    // Every pending transfer into this surface done.
    void FinishPending() const;
    // The surfaces whose pending transfers read this one have them all done.
    void SettleReadersWhole() const;
    void DropPending() const;

    // How a row is stored is not part of what the surface shows: a const
    // reader may store a row as pixels.
    const std::uint32_t* StoredRow(int y) const
    {
        if (m_rows[std::size_t(y)].count != 0)
            StorePixels(y);
        return ShownPixels(y);
    }
    // The same, for a writer: a shared row gets its own copy first.
    std::uint32_t* WritableRow(int y)
    {
        const RowRuns& row = m_rows[std::size_t(y)];
        if (row.count != 0)
            StorePixels(y);
        else if (row.shared != 0)
            Unshare(y);
        return PixelsOf(y);
    }
    // Where row y's pixels are read from, once it is stored as pixels.
    const std::uint32_t* ShownPixels(int y) const
    {
        const std::uint16_t shared = m_rows[std::size_t(y)].shared;
        return shared != 0 ? m_sharedRows[shared - 1u].get() : PixelsOf(y);
    }
    void Unshare(int y);
    // Where row y's pixels are kept (null when it has no memory yet).
    std::uint32_t* PixelsOf(int y) const
    {
        return m_block ? m_block.get() + std::size_t(y) * std::size_t(m_width) : m_ownRows[std::size_t(y)].get();
    }
    std::uint32_t* PixelMemory(int y) const;
    void MoveIntoBlock() const;
    void StorePixels(int y) const;

    int m_width;
    int m_height;
    PixelFormat m_format;
    mutable std::vector<RowRuns> m_rows;
    // Rows' own memory until the block is made, then the block.
    mutable std::vector<std::unique_ptr<std::uint32_t[]>> m_ownRows;
    mutable int m_ownRowCount = 0;
    mutable std::unique_ptr<std::uint32_t[]> m_block;
    // The copies that rows share; none is ever written.
    std::vector<std::unique_ptr<const std::uint32_t[]>> m_sharedRows;
    mutable std::array<PendingTransfer, kMaxPending> m_pending{};
    mutable std::uint8_t m_pendingCount = 0;
    // Pending transfers of other surfaces that read this one.
    mutable int m_readers = 0;
    // The row whose pending transfers are being done, or -1.
    mutable int m_applying = -1;
    // Takes in every row that has had any of the waiting transfers: dropping
    // one need not visit the others, nor the thousand rows of a screen's
    // surface of which a frame works out a few.
    mutable RowRange m_done;
    // Rows outside m_changed are black runs, as made or cleared: a scratch
    // bitmap whose draw went to its target is cleared for reuse without
    // visiting its rows.
    mutable RowRange m_changed;
    RECT m_damage{};
};

// Read-only access to a bitmap's pixels by handle, for tests and the window
// system; null when the handle is not a live bitmap.
const Surface* GetBitmapSurface(HBITMAP bitmap);

}  // namespace plat
