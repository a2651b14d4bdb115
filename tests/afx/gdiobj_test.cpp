// Wrappers of bitmaps, brushes and pens: they own and release their handles.
#include <gtest/gtest.h>

#include "platform/afx/dc.h"
#include "platform/afx/gdiobj.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/base/handles.h"

namespace {

std::size_t Live(plat::HandleKind kind)
{
    return plat::LiveHandleCount(kind);
}

}  // namespace

TEST(CGdiObject, WrappersReleaseTheirHandles)
{
    using plat::HandleKind;
    // The starting counts are kept so that the later checks compare against them and don't assume
    // that no handles exist yet.
    const std::size_t bitmaps = Live(HandleKind::Bitmap);
    const std::size_t brushes = Live(HandleKind::Brush);
    const std::size_t pens = Live(HandleKind::Pen);
    {
        // The inner block matters: the wrappers' destructors run at its closing brace, before the
        // counts are read again.
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(3, 2, 1, 32, nullptr));
        CBrush brush(RGB(1, 2, 3));
        CPen pen(PS_SOLID, 1, RGB(4, 5, 6));
        CBrush empty;
        // A wrapper built without a handle gives null and adds nothing to the count, which is why
        // two CBrush objects raise the brush count by only one below.
        EXPECT_EQ(empty.GetSafeHandle(), nullptr);
        EXPECT_EQ(Live(HandleKind::Bitmap), bitmaps + 1);
        EXPECT_EQ(Live(HandleKind::Brush), brushes + 1);
        EXPECT_EQ(Live(HandleKind::Pen), pens + 1);
        // A second creation on a full wrapper fails and leaks nothing.
        EXPECT_FALSE(brush.CreateSolidBrush(RGB(7, 8, 9)));
        EXPECT_FALSE(pen.CreatePen(PS_SOLID, 1, RGB(7, 8, 9)));
        EXPECT_FALSE(bitmap.CreateBitmap(1, 1, 1, 1, nullptr));
        EXPECT_EQ(Live(HandleKind::Brush), brushes + 1);
    }
    EXPECT_EQ(Live(HandleKind::Bitmap), bitmaps);
    EXPECT_EQ(Live(HandleKind::Brush), brushes);
    EXPECT_EQ(Live(HandleKind::Pen), pens);
}

// One raw brush passes through attach, detach, attach again and delete, so each check depends on
// the state left by the one before it.
TEST(CGdiObject, AttachDetachAndDelete)
{
    HBRUSH handle = CreateSolidBrush(RGB(1, 1, 1));
    CBrush brush;
    // The refused null leaves the wrapper empty, so the next Attach can still succeed.
    EXPECT_FALSE(brush.Attach(nullptr));
    EXPECT_TRUE(brush.Attach(handle));
    // A wrapper that already holds a handle refuses another, even when it is the same one.
    EXPECT_FALSE(brush.Attach(handle));
    EXPECT_EQ(HBRUSH(brush), handle);
    EXPECT_EQ(brush.Detach(), handle);
    // Detach gave the handle away, so there is nothing to delete here. The brush itself lives on,
    // which the second Attach and the successful delete after it show.
    EXPECT_FALSE(brush.DeleteObject());
    EXPECT_TRUE(brush.Attach(handle));
    EXPECT_TRUE(brush.DeleteObject());
    EXPECT_EQ(brush.GetSafeHandle(), nullptr);
    // The wrapper's DeleteObject destroyed the brush and did not merely forget it, so deleting the
    // raw handle again fails.
    EXPECT_FALSE(DeleteObject(handle));
}

// A handle still selected is kept, so the wrapper can delete it later.
TEST(CGdiObject, DeleteOfASelectedObjectKeepsTheHandle)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(2, 2, 1, 32, nullptr);
    CBitmap* previous = dc.SelectObject(&bitmap);
    EXPECT_FALSE(bitmap.DeleteObject());
    EXPECT_NE(bitmap.GetSafeHandle(), nullptr);
    // Putting the previous bitmap back releases ours from the DC. Without this step the second
    // DeleteObject would fail like the first.
    dc.SelectObject(previous);
    EXPECT_TRUE(bitmap.DeleteObject());
    AfxDeleteTempObjects();
}

TEST(CBitmap, DescriptionAndCompatibleBitmaps)
{
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CBitmap colour;
    colour.CreateBitmap(6, 5, 1, 32, nullptr);
    // A new memory DC holds a monochrome bitmap, and a compatible bitmap takes its format from the
    // bitmap selected at the time. The 32-bit one must therefore be selected before
    // CreateCompatibleBitmap for the depth check to give 32.
    CBitmap* previous = screen.SelectObject(&colour);
    CBitmap compatible;
    EXPECT_TRUE(compatible.CreateCompatibleBitmap(&screen, 12, 7));
    EXPECT_FALSE(CBitmap().CreateCompatibleBitmap(nullptr, 1, 1));
    BITMAP description{};
    // The return value is the number of bytes copied, here one whole BITMAP record.
    EXPECT_EQ(compatible.GetBitmap(&description), int(sizeof description));
    EXPECT_EQ(description.bmWidth, 12);
    EXPECT_EQ(description.bmHeight, 7);
    EXPECT_EQ(description.bmBitsPixel, 32);
    screen.SelectObject(previous);
    AfxDeleteTempObjects();
}

// Temporary wrappers take the class of the handle's object; asking for the
// wrong class gives null.
TEST(CGdiObject, FromHandleMatchesTheHandleKind)
{
    // Taken before the bitmap, brush, pen and DC exist, and compared again once all four have been
    // deleted.
    const std::size_t live = plat::LiveHandleCount();
    HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    CBitmap* bitmapWrapper = CBitmap::FromHandle(bitmap);
    ASSERT_NE(bitmapWrapper, nullptr);
    EXPECT_EQ(bitmapWrapper->GetSafeHandle(), bitmap);
    // A lookup through the base class finds the same temporary object, so one handle does not get
    // two wrappers.
    EXPECT_EQ(CGdiObject::FromHandle(bitmap), bitmapWrapper);
    EXPECT_NE(CBrush::FromHandle(brush), nullptr);
    EXPECT_NE(CPen::FromHandle(pen), nullptr);
    // The casts get a handle of the wrong kind past the compiler, so the mismatch has to be
    // noticed at run time from the handle itself.
    EXPECT_EQ(CBrush::FromHandle(reinterpret_cast<HBRUSH>(bitmap)), nullptr);
    EXPECT_EQ(CPen::FromHandle(reinterpret_cast<HPEN>(brush)), nullptr);
    EXPECT_EQ(CBitmap::FromHandle(nullptr), nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(CGdiObject::FromHandle(dc.GetSafeHdc()), nullptr);
    AfxDeleteTempObjects();
    // Freeing the wrappers left the handles alive.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
    // Deleted by hand because the destructor of dc would run only after the final count is read.
    dc.DeleteDC();
    EXPECT_EQ(plat::LiveHandleCount(), live);
}

// Freed temporaries are kept for the next handles, each of its own class,
// and hold nothing of the handles they wrapped before.
TEST(CGdiObject, FreedTemporariesServeTheNextHandles)
{
    CBitmap first;
    CBitmap second;
    CBrush brush(RGB(1, 2, 3));
    first.CreateBitmap(2, 2, 1, 32, nullptr);
    second.CreateBitmap(2, 2, 1, 32, nullptr);
    // This wrapper is a temporary object distinct from first: at the end it has been detached
    // while first still holds its handle.
    CBitmap* pWrapper = CBitmap::FromHandle(static_cast<HBITMAP>(first.GetSafeHandle()));
    CGdiObject* pBrushWrapper = CGdiObject::FromHandle(brush.GetSafeHandle());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CDC* pDcWrapper = CDC::FromHandle(dc.GetSafeHdc());
    AfxDeleteTempObjects();

    // The equal address proves the reuse: the object freed after wrapping the first bitmap now
    // wraps the second.
    EXPECT_EQ(CBitmap::FromHandle(static_cast<HBITMAP>(second.GetSafeHandle())), pWrapper);
    EXPECT_EQ(pWrapper->GetSafeHandle(), second.GetSafeHandle());
    EXPECT_EQ(CBitmap::FromHandle(static_cast<HBITMAP>(second.GetSafeHandle())), pWrapper) << "found again";
    CBrush* pBrush = CBrush::FromHandle(static_cast<HBRUSH>(brush.GetSafeHandle()));
    // The first lookup went through CGdiObject, yet the object was made as a CBrush, so a lookup
    // through CBrush can be given it again.
    EXPECT_EQ(pBrush, pBrushWrapper);
    EXPECT_EQ(CPen::FromHandle(static_cast<HPEN>(brush.GetSafeHandle())), nullptr) << "a brush is no pen";
    EXPECT_EQ(CDC::FromHandle(dc.GetSafeHdc()), pDcWrapper);
    AfxDeleteTempObjects();
    // Reading pWrapper after the cleanup relies on freed temporaries being kept for reuse and not
    // destroyed.
    EXPECT_EQ(pWrapper->GetSafeHandle(), nullptr) << "detached when freed";
    EXPECT_NE(first.GetSafeHandle(), nullptr);
}
