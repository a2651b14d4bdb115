// The backdrop's gradient is one colour per row: its off-screen image and its
// window hold it as rows of runs, a small part of what a full-screen image of
// pixels takes, with exactly the pixels of the gradient and the border.
#include <gtest/gtest.h>

#include <vector>

#include "backdrop/gradient_wnd.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/afx/winapp.h"
#include "platform/afx/windc.h"
#include "platform/display/memory_display.h"
#include "platform/gdi/internal/dc.h"
#include "platform/session/session.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

class BackdropMemory : public ::testing::Test {
protected:
    ~BackdropMemory() override { AfxDeleteTempObjects(); }

    // The colour of each row of a gradient of that height, painted two pixels wide.
    std::vector<COLORREF> Rows(CGradientWnd& wnd, int nHeight)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateBitmap(2, nHeight, 1, 32, nullptr);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        const CRect rc(0, 0, 2, nHeight);
        wnd.PaintBackground(&dc, &rc);
        std::vector<COLORREF> rows;
        for (int y = 0; y < nHeight; ++y)
            rows.push_back(dc.GetPixel(1, y));
        dc.SelectObject(pOld);
        return rows;
    }

    plat::MemoryDisplay display{{kWidth, kHeight}};
    plat::DisplaySession session{display};
    CWinApp app{"test"};
};

const plat::Surface& SurfaceOf(const CDC& dc) { return plat::LookupHandleAs<plat::DeviceContext>(dc.GetSafeHdc())->Target(); }

// Every pixel of the rows top to bottom - 1 of the surface, given the colour
// a point should have.
template <class Expected>
::testing::AssertionResult Shows(const plat::Surface& surface, Expected expected)
{
    std::vector<std::uint32_t> scratch(std::size_t(surface.Width()));
    for (int y = 0; y < surface.Height(); ++y) {
        const std::uint32_t* row = surface.ReadRow(y, 0, surface.Width(), scratch.data());
        for (int x = 0; x < surface.Width(); ++x)
            if (plat::ToColorref(row[x]) != expected(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(BackdropMemory, TheOffScreenImageHoldsRowsOfOneColour)
{
    CGradientWnd wnd;
    const std::vector<COLORREF> rows = Rows(wnd, kHeight);
    CClientDC dcScreen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dcScreen, kWidth, kHeight);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const CRect rc(0, 0, kWidth, kHeight);
    wnd.PaintBackground(&dc, &rc);

    const plat::Surface& surface = SurfaceOf(dc);
    EXPECT_LT(surface.Bytes(), surface.FullBytes() / 20);
    EXPECT_TRUE(Shows(surface, [&](int, int y) { return rows[std::size_t(y)]; }));
    dc.SelectObject(pOld);
    wnd.DestroyWindow();
}

// Painted as the window system paints it: border, then the gradient copied
// into the client area; looked at before anything reads it for the screen.
TEST_F(BackdropMemory, TheWindowHoldsBorderAndGradientAsRuns)
{
    CGradientWnd wnd;
    const std::vector<COLORREF> rows = Rows(wnd, kHeight);
    wnd.ShowWindow(SW_SHOWNA);
    wnd.UpdateWindow();
    CClientDC dc(&wnd);
    const plat::Surface& surface = SurfaceOf(dc);
    ASSERT_EQ(surface.Width(), kWidth);
    EXPECT_LT(surface.Bytes(), surface.FullBytes() / 20);
    const COLORREF border = GetSysColor(COLOR_WINDOWFRAME);
    EXPECT_TRUE(Shows(surface, [&](int x, int y) {
        const bool edge = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
        return edge ? border : rows[std::size_t(y - 1)];
    }));
    wnd.DestroyWindow();
}
