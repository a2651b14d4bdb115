/*
 * Creates bitmaps, fills them from caller-supplied bits and describes them in the BITMAP layout.
 * Both public creation functions go through NewBitmapForRequest, which settles negative and zero
 * sizes, and then NewBitmap, which enforces the size limit and registers the handle. When there is
 * a current recycler, NewBitmap first asks it for a surface and a bitmap object, and RecycleBitmap
 * gives finished bitmaps back to it. Failures come out as a null handle or, from Describe, as a
 * count of bytes.
 */
#include "platform/gdi/internal/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/dc.h"
#include "platform/gdi/internal/recycler.h"

namespace plat {
namespace {

// 8192 x 8192: far above any screen, and a refusal rather than an
// allocation that takes the machine down.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 26;

// A zero size gives a 1 x 1 monochrome bitmap, as callers of the API expect.
HBITMAP NewBitmapForRequest(int width, int height, PixelFormat format)
{
    if (width < 0 || height < 0)
        return nullptr;
    if (width == 0 || height == 0)
        return NewBitmap(1, 1, PixelFormat::Monochrome);
    return NewBitmap(width, height, format);
}

// Monochrome rows are padded to whole 16-bit words.
int MonochromeStride(int width)
{
    // Width 1 takes 2 bytes; width 17 gives 32 / 16 = 2 words, so 4 bytes.
    return (width + 15) / 16 * 2;
}

void LoadMonochromeBits(Surface& surface, const BYTE* bits)
{
    const std::size_t stride = std::size_t(MonochromeStride(surface.Width()));
    for (int y = 0; y < surface.Height(); ++y) {
        const BYTE* source = bits + std::size_t(y) * stride;
        std::uint32_t* row = surface.Row(y);
        // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 with the mask
        // 0x80 >> 2 = 0x20. A set bit becomes white.
        for (int x = 0; x < surface.Width(); ++x)
            row[x] = (source[x / 8] & (0x80 >> (x % 8))) ? kPixelWhite : kPixelBlack;
    }
}

void LoadColorBits(Surface& surface, const BYTE* bits)
{
    // Source rows are packed at 4 bytes a pixel with no padding. The top byte, which may carry
    // alpha in the caller's data, is cleared so that equal colours compare equal as whole pixels.
    for (int y = 0; y < surface.Height(); ++y) {
        std::uint32_t* row = surface.Row(y);
        std::memcpy(row, bits + std::size_t(y) * std::size_t(surface.Width()) * 4, std::size_t(surface.Width()) * 4);
        for (int x = 0; x < surface.Width(); ++x)
            row[x] &= 0x00FFFFFF;
    }
}

}  // namespace

HBITMAP NewBitmap(int width, int height, PixelFormat format)
{
    // Widened before multiplying: 65536 x 65536 would overflow a 32-bit int. A bitmap of exactly
    // kMaxPixels is still accepted.
    if (width <= 0 || height <= 0 || std::int64_t(width) * height > kMaxPixels)
        return nullptr;
    Recycler* recycler = CurrentRecycler();
    try {
        std::shared_ptr<Surface> surface = recycler ? recycler->TakeSurface(width, height, format) : nullptr;
        if (!surface)
            surface = std::make_shared<Surface>(width, height, format);
        // The surface and the Bitmap around it are recycled separately, so either may be reused
        // while the other is newly made.
        std::unique_ptr<Bitmap> bitmap = recycler ? recycler->TakeBitmap() : nullptr;
        if (bitmap)
            bitmap->Adopt(std::move(surface));
        else
            bitmap = std::make_unique<Bitmap>(std::move(surface));
        return static_cast<HBITMAP>(RegisterHandle(std::move(bitmap)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Takes ownership whatever the object is. Without a recycler, or for another kind of object, it is
// destroyed on return; the kind check is what makes the downcast valid.
void RecycleBitmap(std::unique_ptr<HandleObject> object)
{
    Recycler* recycler = CurrentRecycler();
    if (recycler && object && object->Kind() == HandleKind::Bitmap)
        recycler->KeepBitmap(std::unique_ptr<Bitmap>(static_cast<Bitmap*>(object.release())));
}

int Bitmap::Describe(int size, void* buffer) const
{
    if (!buffer)
        return int(sizeof(BITMAP));
    const bool mono = m_surface->Format() == PixelFormat::Monochrome;
    BITMAP description{};
    description.bmWidth = m_surface->Width();
    description.bmHeight = m_surface->Height();
    description.bmWidthBytes = mono ? MonochromeStride(m_surface->Width()) : m_surface->Width() * 4;
    description.bmPlanes = 1;
    description.bmBitsPixel = mono ? 1 : 32;
    // A short buffer gets only the leading bytes, a negative size copies nothing, and a size
    // beyond BITMAP copies no more than the structure holds. The description is built locally
    // first so that it can be cut this way.
    const int copied = std::clamp(size, 0, int(sizeof(BITMAP)));
    std::memcpy(buffer, &description, std::size_t(copied));
    return copied;
}

const Surface* GetBitmapSurface(HBITMAP bitmap)
{
    const Bitmap* object = LookupHandleAs<Bitmap>(bitmap);
    return object ? &object->Pixels() : nullptr;
}

}  // namespace plat

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, LPCVOID bits)
{
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return nullptr;
    const auto format = bitsPerPixel == 1 ? plat::PixelFormat::Monochrome : plat::PixelFormat::Xrgb32;
    HBITMAP handle = plat::NewBitmapForRequest(width, height, format);
    plat::Bitmap* bitmap = plat::LookupHandleAs<plat::Bitmap>(handle);
    // The size test matters because a zero-size request still yields a 1 x 1 bitmap, for which the
    // caller's bits need not hold any data.
    if (bitmap && bits && width > 0 && height > 0) {
        const BYTE* bytes = static_cast<const BYTE*>(bits);
        if (format == plat::PixelFormat::Monochrome)
            plat::LoadMonochromeBits(bitmap->Pixels(), bytes);
        else
            plat::LoadColorBits(bitmap->Pixels(), bytes);
        // Bitmaps made from bits are pictures, drawn from far more often than drawn on.
        bitmap->Pixels().ShareEqualRows();
    }
    return handle;
}

// Only the DC's format is used, not its size, and no pixels are copied from it.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    const plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    if (!dc)
        return nullptr;
    return plat::NewBitmapForRequest(width, height, dc->CompatibleFormat());
}
