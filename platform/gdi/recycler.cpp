/*
 * Keeps deleted DCs, bitmaps and pixel surfaces in bounded lists and hands them out again. A
 * bitmap is split from its surface when it comes in, and the two are reused separately. Surfaces
 * that are still read can wait in m_read; each TakeSurface first moves those no longer read to the
 * reusable list, then searches it. m_surfaceBytes follows the reusable list alone.
 */
#include "platform/gdi/internal/recycler.h"

#include <algorithm>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/internal/bitmap.h"
#include "platform/gdi/internal/dc.h"

namespace plat {

// Room for all that may be kept, so that keeping never allocates.
Recycler::Recycler()
{
    m_dcs.reserve(kRecycledObjects);
    m_bitmaps.reserve(kRecycledObjects);
    m_surfaces.reserve(kRecycledObjects);
    m_read.reserve(kRecycledObjects);
}

// Defined here, where Bitmap and DeviceContext are complete types, as destroying their unique_ptrs
// requires.
Recycler::~Recycler() = default;

void Recycler::DropDCs() { m_dcs.clear(); }

namespace {

template <class T>
std::unique_ptr<T> TakeLast(std::vector<std::unique_ptr<T>>& kept)
{
    if (kept.empty())
        return nullptr;
    std::unique_ptr<T> object = std::move(kept.back());
    kept.pop_back();
    return object;
}

}  // namespace

std::unique_ptr<DeviceContext> Recycler::TakeDC() { return TakeLast(m_dcs); }

std::unique_ptr<Bitmap> Recycler::TakeBitmap() { return TakeLast(m_bitmaps); }

// The one kept last first: it is the likeliest to be in the cache.
std::shared_ptr<Surface> Recycler::TakeSurface(int width, int height, PixelFormat format)
{
    ReleaseUnread();
    const auto found = std::find_if(m_surfaces.rbegin(), m_surfaces.rend(), [&](const std::shared_ptr<Surface>& s) {
        return s->Width() == width && s->Height() == height && s->Format() == format;
    });
    if (found == m_surfaces.rend())
        return nullptr;
    std::shared_ptr<Surface> surface = std::move(*found);
    // base() of a reverse iterator points one element further on, hence the next: for a match at
    // index 1, found.base() is index 2 and next(found).base() is index 1.
    m_surfaces.erase(std::next(found).base());
    m_surfaceBytes -= surface->Bytes();
    return surface;
}

void Recycler::KeepDC(std::unique_ptr<DeviceContext> dc)
{
    if (!dc->HoldsDefaults())
        dc->Release();
    if (m_dcs.size() < kRecycledObjects)
        m_dcs.push_back(std::move(dc));
}

void Recycler::KeepBitmap(std::unique_ptr<Bitmap> bitmap)
{
    std::shared_ptr<Surface> surface = bitmap->TakeSurface();
    // A count of 1 means this is the last reference, so nobody else can see the surface cleared or
    // reused.
    if (surface && surface.use_count() == 1)
        KeepSurface(std::move(surface));
    if (m_bitmaps.size() < kRecycledObjects)
        m_bitmaps.push_back(std::move(bitmap));
}

void Recycler::ReleaseUnread()
{
    for (std::size_t i = 0; i < m_read.size();) {
        if (m_read[i]->IsRead()) {
            ++i;
            continue;
        }
        // i stays put after the erase, as the next entry moves into its place. KeepSurface finds
        // this one unread, so it does not return to m_read.
        std::shared_ptr<Surface> surface = std::move(m_read[i]);
        m_read.erase(m_read.begin() + std::ptrdiff_t(i));
        KeepSurface(std::move(surface));
    }
}

// Over the budget, the surfaces kept longest go first.
void Recycler::KeepSurface(std::shared_ptr<Surface> surface)
{
    if (surface->FullBytes() > kLargestRecycledSurface || surface->Bytes() > kRecycledSurfaceBudget)
        return;
    if (surface->IsRead() && m_read.size() < kRecycledObjects) {
        m_read.push_back(std::move(surface));
        return;
    }
    // Cleared now: what a deleted bitmap still had to work out is never seen.
    surface->Clear();
    const std::size_t bytes = surface->Bytes();
    // With 3.5 MiB kept and 1 MiB coming in, the oldest go until at most 3 MiB remain. The count
    // limit keeps the list within its reserved room.
    while (!m_surfaces.empty() && (m_surfaceBytes + bytes > kRecycledSurfaceBudget || m_surfaces.size() == kRecycledObjects)) {
        m_surfaceBytes -= m_surfaces.front()->Bytes();
        m_surfaces.erase(m_surfaces.begin());
    }
    m_surfaceBytes += bytes;
    m_surfaces.push_back(std::move(surface));
}

Recycler* CurrentRecycler()
{
    GdiState* state = SessionPart<GdiState>::Find();
    return state ? &state->recycler : nullptr;
}

}  // namespace plat
