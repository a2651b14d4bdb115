/*
 * Checks pixel by pixel what drawing a particle puts into a small memory image, and counts live
 * handles to see that drawing and loading leave none over. The fixture loads the sprite into the
 * globals g_bmParticle, g_cxParticle and g_cyParticle before each test, so a test that empties
 * them does not disturb the next. Expected pixels come from the loaded sprite itself, not from
 * colours written down here.
 */
#include "simulation/particle.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/base/handles.h"
#include "tests/simulation/particle_helpers.h"

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 6;
constexpr COLORREF kBack = RGB(1, 2, 3);
constexpr UINT kSprite = 130;

using SpritePixels = std::array<std::array<COLORREF, 3>, 3>;

std::size_t LiveBitmaps() { return plat::LiveHandleCount(plat::HandleKind::Bitmap); }

// The loaded sprite's own pixels, read back through a DC of its own.
SpritePixels ReadSprite()
{
    SpritePixels pixels{};
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&g_bmParticle);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            pixels[y][x] = dc.GetPixel(x, y);
        }
    }
    // The global bitmap must leave this DC before anything else selects it, since GDI lets a
    // bitmap be in one DC at a time.
    dc.SelectObject(pOld);
    return pixels;
}

// A small colour image in a memory DC, filled with kBack.
class ParticleDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        LoadParticleSprite(kSprite);
        // ReadSprite and the expected pixels use a literal 3, so another sprite size stops the
        // test here.
        ASSERT_EQ(g_cxParticle, 3);
        ASSERT_EQ(g_cyParticle, 3);
        m_dc.CreateCompatibleDC(nullptr);
        ASSERT_TRUE(m_bmImage.CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
        m_pOldBitmap = m_dc.SelectObject(&m_bmImage);
        ASSERT_NE(m_pOldBitmap, nullptr);
        m_dc.FillSolidRect(0, 0, kWidth, kHeight, kBack);
    }

    // Members die in reverse order, m_bmImage before m_dc, so the image has to be out of the DC by
    // then.
    void TearDown() override { m_dc.SelectObject(m_pOldBitmap); }

    CDC m_dc;
    CBitmap m_bmImage;
    CBitmap* m_pOldBitmap = nullptr;
};

TEST_F(ParticleDrawing, CopiesTheWholeSpriteAtItsPositionClippedByTheImage)
{
    const SpritePixels sprite = ReadSprite();
    // At (-1, -2) only columns 1 and 2 of sprite row 2 show. The last three positions lie just
    // outside the image, where nothing may change.
    const POINT aPositions[] = {{2, 1}, {0, 0}, {-1, -2}, {6, 4}, {7, -1}, {8, 0}, {0, 6}, {-3, -3}};
    for (const POINT& pt : aPositions) {
        SCOPED_TRACE(testing::Message() << "particle at (" << pt.x << ", " << pt.y << ")");
        m_dc.FillSolidRect(0, 0, kWidth, kHeight, kBack);
        CParticle particle = PlacedParticle(pt.x, pt.y);
        particle.Draw(&m_dc);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int xs = x - pt.x;
                const int ys = y - pt.y;
                const bool bInSprite = xs >= 0 && xs < 3 && ys >= 0 && ys < 3;
                ASSERT_EQ(m_dc.GetPixel(x, y), bInSprite ? sprite[ys][xs] : kBack) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(ParticleDrawing, DrawingLeavesNoHandleBehind)
{
    const std::size_t nLive = plat::LiveHandleCount();
    CParticle particle = PlacedParticle(2, 2);
    for (int i = 0; i < 3; ++i) {
        particle.Draw(&m_dc);
    }
    EXPECT_EQ(plat::LiveHandleCount(), nLive);
}

TEST_F(ParticleDrawing, ReloadingTheSpriteReplacesTheOldBitmap)
{
    const std::size_t nBitmaps = LiveBitmaps();
    const HGDIOBJ hFirst = g_bmParticle.GetSafeHandle();
    LoadParticleSprite(kSprite);
    // An equal count with a different handle means that a new bitmap came and the old one was
    // deleted.
    EXPECT_EQ(LiveBitmaps(), nBitmaps);
    EXPECT_NE(g_bmParticle.GetSafeHandle(), hFirst);
    EXPECT_EQ(plat::LookupHandle(hFirst), nullptr);
    EXPECT_EQ(g_cxParticle, 3);
    EXPECT_EQ(g_cyParticle, 3);
}

TEST_F(ParticleDrawing, AMissingSpriteLeavesNoBitmapSizesZeroAndDrawsNothing)
{
    const std::size_t nBitmaps = LiveBitmaps();
    LoadParticleSprite(9999);
    // The failed load still drops the sprite that SetUp loaded, hence one bitmap fewer.
    EXPECT_EQ(LiveBitmaps(), nBitmaps - 1);
    EXPECT_EQ(g_bmParticle.GetSafeHandle(), nullptr);
    EXPECT_EQ(g_cxParticle, 0);
    EXPECT_EQ(g_cyParticle, 0);
    // Counted after the load, so that a difference can come only from placing and drawing.
    const std::size_t nLive = plat::LiveHandleCount();
    CParticle particle = PlacedParticle(2, 2);
    particle.Draw(&m_dc);
    EXPECT_EQ(plat::LiveHandleCount(), nLive);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(m_dc.GetPixel(x, y), kBack) << "at (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
