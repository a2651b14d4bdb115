/*
 * Stores, splices and reads the rows of a surface. Writers first have the transfers done that wait
 * for a row or read it, then change the row's runs or take its pixels; ReadRow can leave a plain
 * copy waiting. Runs become pixels in StorePixels, which takes memory from PixelMemory, either the
 * row's own or its place in the block. A row held as runs has a shared index of 0, and a row that
 * may no longer be a black run lies within m_changed, on which Clear relies.
 */
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/base/rect.h"
#include "platform/gdi/internal/pixel_span.h"

namespace plat {
namespace {

// Room for a row's runs before, inside and after a span that runs replace.
constexpr int kSpliceRoom = 4 * kMaxRuns;

RowRuns OneColor(int width, std::uint32_t pixel)
{
    RowRuns row;
    row.count = 1;
    row.runs[0] = {width, pixel};
    return row;
}

// The ends are columns of the whole row, not counted from x0: with x0 10, runs ending at 15 and 20
// fill columns 10 to 14 and 15 to 19.
void WritePixels(std::uint32_t* row, int x0, const Run* runs, int count)
{
    int start = x0;
    for (int i = 0; i < count; ++i) {
        span::Fill(row + start, runs[i].end - start, runs[i].pixel);
        start = runs[i].end;
    }
}

// Appends a run, merged into the last one when it has the same colour.
void Append(Run* runs, int& count, Run run)
{
    if (count > 0 && runs[count - 1].pixel == run.pixel)
        runs[count - 1].end = run.end;
    else
        runs[count++] = run;
}

// Only brings likely equals together; ShareEqualRows still compares the pixels, so two different
// rows with one hash do no harm.
std::uint64_t RowHash(const std::uint32_t* pixels, int width)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (int x = 0; x < width; ++x)
        hash = (hash ^ pixels[x]) * 0x100000001b3u;
    return hash;
}

}  // namespace

Surface::Surface(int width, int height, PixelFormat format)
    : m_width(width),
      m_height(height),
      m_format(format),
      m_rows(std::size_t(height), OneColor(width, kPixelBlack)),
      m_ownRows(std::size_t(height))
{
}

// New memory is not initialised, so the caller must write the whole row. Once the block exists
// PixelsOf is never null, and the emptied m_ownRows is not indexed.
std::uint32_t* Surface::PixelMemory(int y) const
{
    if (std::uint32_t* pixels = PixelsOf(y))
        return pixels;
    m_ownRows[std::size_t(y)] = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(m_width));
    ++m_ownRowCount;
    return m_ownRows[std::size_t(y)].get();
}

void Surface::MoveIntoBlock() const
{
    if (m_block)
        return;
    m_block = std::make_unique_for_overwrite<std::uint32_t[]>(FullBytes() / sizeof(std::uint32_t));
    for (int y = 0; y < m_height; ++y) {
        // Rows of runs and shared rows are left out: their place in the block stays unwritten
        // until StorePixels or Unshare fills it. The source is m_ownRows itself, as PixelsOf
        // already points into the block.
        if (m_rows[std::size_t(y)].count == 0 && m_rows[std::size_t(y)].shared == 0)
            std::copy_n(m_ownRows[std::size_t(y)].get(), m_width, m_block.get() + std::size_t(y) * std::size_t(m_width));
    }
    std::vector<std::unique_ptr<std::uint32_t[]>>().swap(m_ownRows);
    m_ownRowCount = 0;
}

void Surface::Unshare(int y)
{
    RowRuns& row = m_rows[std::size_t(y)];
    // The shared copy stays in m_sharedRows even when its last row leaves it, because the other
    // rows' indices count on its place; Clear frees it.
    const std::uint32_t* pixels = m_sharedRows[row.shared - 1u].get();
    row.shared = 0;
    std::copy_n(pixels, m_width, PixelMemory(y));
}

// Rows sorted by a hash of their pixels: equal rows lie together, and each
// group of equal ones gives its first row's memory to all of them.
void Surface::ShareEqualRows()
{
    // With transfers waiting, the stored pixels may not yet be what a row is to show.
    if (m_block || m_pendingCount != 0)
        return;
    std::vector<std::pair<std::uint64_t, int>> rows;
    for (int y = 0; y < m_height; ++y) {
        if (m_rows[std::size_t(y)].count == 0 && m_rows[std::size_t(y)].shared == 0)
            rows.emplace_back(RowHash(PixelsOf(y), m_width), y);
    }
    std::sort(rows.begin(), rows.end());
    const std::size_t bytes = std::size_t(m_width) * sizeof(std::uint32_t);
    // A row holds its index plus one in 16 bits, with 0 meaning none, so there can be at most
    // 65535 copies.
    constexpr std::size_t kMostShared = std::numeric_limits<std::uint16_t>::max();
    for (std::size_t i = 0; i < rows.size() && m_sharedRows.size() < kMostShared; ++i) {
        const int first = rows[i].second;
        if (first < 0)
            continue;
        const std::uint32_t* pixels = PixelsOf(first);
        const auto index = std::uint16_t(m_sharedRows.size() + 1);
        bool equalled = false;
        // If rows 2, 5 and 9 are equal, 5 and 9 give up their memory and are marked -1 so the
        // outer loop skips them; then row 2's memory moves to m_sharedRows, and m_ownRowCount
        // falls by three.
        for (std::size_t j = i + 1; j < rows.size() && rows[j].first == rows[i].first; ++j) {
            const int other = rows[j].second;
            if (other < 0 || std::memcmp(PixelsOf(other), pixels, bytes) != 0)
                continue;
            m_rows[std::size_t(other)].shared = index;
            m_ownRows[std::size_t(other)].reset();
            --m_ownRowCount;
            rows[j].second = -1;
            equalled = true;
        }
        if (equalled) {
            m_rows[std::size_t(first)].shared = index;
            m_sharedRows.push_back(std::move(m_ownRows[std::size_t(first)]));
            --m_ownRowCount;
        }
    }
}

void Surface::StorePixels(int y) const
{
    // The row looks the same but is no longer a run, so Clear must visit it.
    m_changed.Add(y);
    RowRuns& row = m_rows[std::size_t(y)];
    WritePixels(PixelMemory(y), 0, row.runs.data(), row.count);
    row.count = 0;
}

// Fills only the parts of the runs outside x0 to x1. One run to 100 with x0 20 and x1 30 writes
// columns 0 to 19 and 30 to 99; the columns between hold leftovers until the caller writes them.
std::uint32_t* Surface::RowAround(int y, int x0, int x1)
{
    Change(y);
    RowRuns& row = m_rows[std::size_t(y)];
    if (row.count == 0)
        return WritableRow(y);
    m_changed.Add(y);
    std::uint32_t* pixels = PixelMemory(y);
    int start = 0;
    for (int i = 0; i < row.count; ++i) {
        const Run& run = row.runs[std::size_t(i)];
        const int left = std::min(run.end, x0);
        if (start < left)
            span::Fill(pixels + start, left - start, run.pixel);
        const int right = std::max(start, x1);
        if (right < run.end)
            span::Fill(pixels + right, run.end - right, run.pixel);
        start = run.end;
    }
    row.count = 0;
    return pixels;
}

std::uint32_t* Surface::RowsAsPixels(int top, int bottom)
{
    if (m_readers != 0)
        SettleReaders(top, bottom);
    MoveIntoBlock();
    for (int y = top; y < bottom; ++y) {
        // Settling comes first because a transfer may leave the row as runs, which WritableRow
        // then stores. Rows outside the range may still be runs or shared, so their memory in the
        // block must not be relied on.
        Settle(y);
        WritableRow(y);
    }
    return m_block.get();
}

const std::uint32_t* Surface::ReadRow(int y, int x0, int x1, std::uint32_t* scratch) const
{
    // The source is asked in its own coordinates and may pass the request on in turn: with dx 5,
    // columns 10 to 19 here are 15 to 24 there.
    if (const PendingTransfer* copy = CopyUnder(y, x0, x1))
        return copy->source->ReadRow(y + copy->dy, x0 + copy->dx, x1 + copy->dx, scratch);
    Settle(y);
    const RowRuns& row = m_rows[std::size_t(y)];
    if (row.count == 0)
        return ShownPixels(y) + x0;
    int start = 0;
    for (int i = 0; i < row.count && start < x1; ++i) {
        const int from = std::max(start, x0);
        const int to = std::min<int>(row.runs[std::size_t(i)].end, x1);
        if (from < to)
            span::Fill(scratch + (from - x0), to - from, row.runs[std::size_t(i)].pixel);
        start = row.runs[std::size_t(i)].end;
    }
    return scratch;
}

void Surface::WriteRuns(int y, int x0, int x1, const Run* runs, int count)
{
    Change(y);
    m_changed.Add(y);
    RowRuns& row = m_rows[std::size_t(y)];
    // A whole row replaced needs none of its old pixels, so a shared row just lets go of its copy.
    if (x0 == 0 && x1 == m_width && count <= kMaxRuns) {
        row.count = std::uint8_t(count);
        row.shared = 0;
        std::copy_n(runs, count, row.runs.begin());
        return;
    }
    if (row.count != 0) {
        // At most 4 runs before, 8 new and 4 after. A black row of 100 with white at 20 to 29 is
        // three runs; white at 40 to 49 as well makes five, ending at 20, 30, 40, 50 and 100,
        // which is over kMaxRuns, so the row goes to pixels.
        Run spliced[kSpliceRoom];
        int n = 0;
        int start = 0;
        for (int i = 0; i < row.count && start < x0; ++i) {
            Append(spliced, n, {std::min<int>(row.runs[std::size_t(i)].end, x0), row.runs[std::size_t(i)].pixel});
            start = row.runs[std::size_t(i)].end;
        }
        for (int i = 0; i < count; ++i)
            Append(spliced, n, runs[i]);
        // A run stores only its end, so one that straddles x1 needs no cutting: it now starts
        // where the new runs stop.
        for (int i = 0; i < row.count; ++i) {
            if (row.runs[std::size_t(i)].end > x1)
                Append(spliced, n, row.runs[std::size_t(i)]);
        }
        if (n <= kMaxRuns) {
            row.count = std::uint8_t(n);
            std::copy_n(spliced, n, row.runs.begin());
            return;
        }
    }
    // The old runs are still untouched here, and Row stores them as pixels before the new ones go
    // over them.
    WritePixels(Row(y), x0, runs, count);
}

void Surface::Fill(const RECT& area, std::uint32_t pixel)
{
    const Run run{area.right, pixel};
    for (LONG y = area.top; y < area.bottom; ++y)
        WriteRuns(int(y), area.left, area.right, &run, 1);
}

// The pixel memory stays: a surface cleared for reuse is soon drawn on again.
void Surface::Clear()
{
    // Readers come first: they need the pixels as they are now, which may themselves depend on the
    // transfers dropped next.
    SettleReadersWhole();
    DropPending();
    // The fresh RowRuns also sets the shared index to 0, so no row refers to m_sharedRows when it
    // is emptied.
    std::fill(m_rows.begin() + m_changed.top, m_rows.begin() + m_changed.bottom, OneColor(m_width, kPixelBlack));
    m_changed = {};
    m_sharedRows.clear();
}

std::size_t Surface::Bytes() const
{
    const std::size_t rowBytes = std::size_t(m_width) * sizeof(std::uint32_t);
    const std::size_t rowTable = m_rows.capacity() * sizeof(RowRuns) + m_ownRows.capacity() * sizeof(m_ownRows[0]) +
                                 m_sharedRows.capacity() * sizeof(m_sharedRows[0]);
    // Shared copies are added apart, since ShareEqualRows took them out of m_ownRowCount.
    return rowTable + (m_block ? FullBytes() : std::size_t(m_ownRowCount) * rowBytes) + m_sharedRows.size() * rowBytes;
}

COLORREF Surface::Color(int x, int y) const
{
    if (!Contains(x, y))
        return CLR_INVALID;
    std::uint32_t pixel = 0;
    // ReadRow leaves a row of runs as it is, and one pixel of scratch is enough for a span of one.
    return ToColorref(*ReadRow(y, x, x + 1, &pixel));
}

void Surface::AddDamage(const RECT& area) { m_damage = Union(m_damage, area); }

RECT Surface::TakeDamage()
{
    const RECT damage = m_damage;
    m_damage = {};
    return damage;
}

}  // namespace plat
