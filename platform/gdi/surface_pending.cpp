// Transfers into a surface done row by row when a row is needed: the rows
// nothing reads before the surface is cleared or goes are never worked out.
// A pending transfer reads its source when it is done, so the source must
// not change before: a surface read by pending transfers has them done for
// the rows it is about to change. A source may itself wait on transfers:
// reading one of its rows works that row out first, so a chain of transfers
// (a copy of a target, composed on, copied back) is done row by row, and
// only for the rows read in the end.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"

namespace plat {
namespace {

// The surfaces with pending transfers; few at any time.
std::vector<const Surface*>& Deferring()
{
    static std::vector<const Surface*> surfaces;
    return surfaces;
}

// How many rows, of any surfaces, are being worked out now, one inside another.
int& WorkingOut()
{
    static int rows = 0;
    return rows;
}

struct WorkingOutRow {
    WorkingOutRow() { ++WorkingOut(); }
    ~WorkingOutRow() { --WorkingOut(); }
    WorkingOutRow(const WorkingOutRow&) = delete;
    WorkingOutRow& operator=(const WorkingOutRow&) = delete;
};

}  // namespace

Surface::Surface(Surface&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_format(other.m_format), m_damage(other.m_damage)
{
    other.SettleAll();
    m_rows = std::move(other.m_rows);
    m_ownRows = std::move(other.m_ownRows);
    m_ownRowCount = other.m_ownRowCount;
    m_block = std::move(other.m_block);
    m_sharedRows = std::move(other.m_sharedRows);
    // The moved-from surface has no rows left to clear.
    m_changed = std::exchange(other.m_changed, {});
}

Surface& Surface::operator=(Surface&& other) noexcept
{
    if (this == &other)
        return *this;
    SettleAll();
    other.SettleAll();
    m_width = other.m_width;
    m_height = other.m_height;
    m_format = other.m_format;
    m_damage = other.m_damage;
    m_rows = std::move(other.m_rows);
    m_ownRows = std::move(other.m_ownRows);
    m_ownRowCount = other.m_ownRowCount;
    m_block = std::move(other.m_block);
    m_sharedRows = std::move(other.m_sharedRows);
    // The moved-from surface has no rows left to clear.
    m_changed = std::exchange(other.m_changed, {});
    return *this;
}

Surface::~Surface()
{
    SettleReadersWhole();
    DropPending();
}

bool Surface::Defer(const PendingTransfer& transfer)
{
    if (transfer.source == this)
        return false;
    // The rows the transfer covers change: the pending transfers that read
    // them are done first. The source may have pending transfers of its own:
    // each row read is worked out then, as it stands now.
    if (m_readers != 0)
        SettleReaders(int(transfer.area.top), int(transfer.area.bottom));
    if (transfer.copies)
        DropCopiesUnder(transfer.area);
    if (m_pendingCount == kMaxPending)
        SettleAll();
    if (m_pendingCount == 0)
        Deferring().push_back(this);
    m_pending[m_pendingCount++] = transfer;
    ++transfer.source->m_readers;
    return true;
}

// The first row needed of a masked draw has every row of the draw worked out,
// top to bottom. Its target is drawn on or shown soon after (sprites over a
// picture, say), which needs nearly every row: in order they stream from
// memory, where asked for one at a time by what is drawn on them they come
// at random. Only rows asked for outside any other row's working out: a row
// being worked out may be read by what its transfers read.
void Surface::DoPending(int y, int count) const
{
    if (WorkingOut() == 0) {
        if (const PendingTransfer* draw = MaskedDrawFor(y, count)) {
            for (LONG row = draw->area.top; row < draw->area.bottom; ++row)
                if (m_rows[std::size_t(row)].done < count)
                    DoPendingRow(int(row), count);
            return;
        }
    }
    DoPendingRow(y, count);
}

const PendingTransfer* Surface::MaskedDrawFor(int y, int count) const
{
    for (int i = m_rows[std::size_t(y)].done; i + 2 < count; ++i) {
        const PendingTransfer& transfer = m_pending[std::size_t(i)];
        if (transfer.applyThree && y >= transfer.area.top && y < transfer.area.bottom)
            return &transfer;
    }
    return nullptr;
}

// The row is marked done first: doing a transfer writes the row through the
// same calls that would otherwise do it again. While a row is worked out,
// the pending transfers that read it wait: they were recorded after the
// row's own, so they read the row once it is done.
void Surface::DoPendingRow(int y, int count) const
{
    const WorkingOutRow working;
    RowRuns& row = m_rows[std::size_t(y)];
    const int first = row.done;
    row.done = std::uint8_t(count);
    m_done.Add(y);
    const int outer = m_applying;
    m_applying = y;
    // Pending transfers live only in surfaces made to be drawn on.
    Surface& self = const_cast<Surface&>(*this);
    for (int i = first; i < count; ++i) {
        const PendingTransfer& transfer = m_pending[std::size_t(i)];
        if (y < transfer.area.top || y >= transfer.area.bottom)
            continue;
        if (transfer.applyThree && i + 2 < count) {
            transfer.applyThree(self, y, &transfer);
            i += 2;
        } else {
            transfer.apply(self, y, transfer);
        }
    }
    m_applying = outer;
}

// A reader's rows need only the transfers up to the last that reads this
// surface: those after it read others, which have their own changes.
void Surface::SettleReaders(int top, int bottom) const
{
    for (const Surface* reader : Deferring()) {
        for (int i = 0; i < reader->m_pendingCount; ++i) {
            const PendingTransfer& transfer = reader->m_pending[std::size_t(i)];
            if (transfer.source != this)
                continue;
            const LONG from = std::max<LONG>(transfer.area.top, top - transfer.dy);
            const LONG to = std::min<LONG>(transfer.area.bottom, bottom - transfer.dy);
            for (LONG y = from; y < to; ++y)
                reader->SettleTo(int(y), i + 1);
        }
    }
}

// The last transfer the row still waits for that reaches into the pixels
// decides: a plain copy over all of them gives them.
const PendingTransfer* Surface::CopyUnder(int y, int x0, int x1) const
{
    for (int i = m_pendingCount - 1; i >= m_rows[std::size_t(y)].done; --i) {
        const PendingTransfer& transfer = m_pending[std::size_t(i)];
        if (y < transfer.area.top || y >= transfer.area.bottom || x1 <= transfer.area.left || x0 >= transfer.area.right)
            continue;
        const bool gives = transfer.copies && x0 >= transfer.area.left && x1 <= transfer.area.right;
        return gives ? &transfer : nullptr;
    }
    return nullptr;
}

// Rows that have had a dropped transfer count one fewer, so that each still
// counts the ones before its first to do. A transfer dropped leaves its
// source unread, and a deleted bitmap waiting for that goes back for reuse.
void Surface::DropWaiting(std::size_t index)
{
    --m_pending[index].source->m_readers;
    std::copy(m_pending.begin() + std::ptrdiff_t(index) + 1, m_pending.begin() + m_pendingCount,
              m_pending.begin() + std::ptrdiff_t(index));
    --m_pendingCount;
    for (int y = m_done.top; y < m_done.bottom; ++y) {
        RowRuns& row = m_rows[std::size_t(y)];
        row.done = std::uint8_t(row.done - (row.done > index));
    }
    if (m_pendingCount == 0) {
        std::vector<const Surface*>& deferring = Deferring();
        deferring.erase(std::find(deferring.begin(), deferring.end(), this));
    }
}

void Surface::DropCopiesUnder(const RECT& area)
{
    for (int i = m_pendingCount - 1; i >= 0; --i) {
        const PendingTransfer& transfer = m_pending[std::size_t(i)];
        if (transfer.copies && transfer.area.left >= area.left && transfer.area.top >= area.top &&
            transfer.area.right <= area.right && transfer.area.bottom <= area.bottom)
            DropWaiting(std::size_t(i));
    }
}

bool Surface::Untouched(int top, int bottom) const
{
    top = std::max(top, m_done.top);
    bottom = std::min(bottom, m_done.bottom);
    return top >= bottom ||
           std::all_of(m_rows.begin() + top, m_rows.begin() + bottom, [](const RowRuns& row) { return row.done == 0; });
}

// Settling a reader drops it from the list, and no other.
void Surface::SettleReadersWhole() const
{
    std::vector<const Surface*>& deferring = Deferring();
    for (std::size_t i = 0; m_readers != 0 && i < deferring.size();) {
        const Surface* reader = deferring[i];
        const auto end = reader->m_pending.begin() + reader->m_pendingCount;
        if (std::any_of(reader->m_pending.begin(), end, [&](const PendingTransfer& pending) { return pending.source == this; }))
            reader->SettleAll();
        else
            ++i;
    }
}

void Surface::SettleAll() const
{
    if (m_readers != 0)
        SettleReaders(0, m_height);
    FinishPending();
}

void Surface::FinishPending() const
{
    if (m_pendingCount == 0)
        return;
    for (int y = 0; y < m_height; ++y)
        Settle(y);
    DropPending();
}

void Surface::DropPending() const
{
    if (m_pendingCount == 0)
        return;
    for (int i = 0; i < m_pendingCount; ++i)
        --m_pending[std::size_t(i)].source->m_readers;
    m_pendingCount = 0;
    for (int y = m_done.top; y < m_done.bottom; ++y)
        m_rows[std::size_t(y)].done = 0;
    m_done = {};
    std::vector<const Surface*>& deferring = Deferring();
    deferring.erase(std::find(deferring.begin(), deferring.end(), this));
}

}  // namespace plat
