// The gradient gauge under the real window system: columns coloured by
// their place in the whole width, filled up to the position, the rest in the
// background colour, painted without an erase.
#include "skin/gauge_ctrl.h"

#include <climits>

#include "platform/afx/dc.h"
#include "platform/afx/windc.h"
#include "tests/skin/skinned_parent.h"

namespace {

constexpr int kLeft = 10;
constexpr int kTop = 20;
constexpr int kHeight = 11;
constexpr int kId = 1002;

constexpr COLORREF kGaugeBack = RGB(179, 163, 139);
constexpr COLORREF kOrange = RGB(231, 162, 43);

struct Colors {
    int nRed1, nGreen1, nBlue1, nRed2, nGreen2, nBlue2;
};
constexpr Colors kTemperature{111, 116, 225, 255, 0, 0};
constexpr Colors kPressure{231, 162, 43, 231, 162, 43};

}  // namespace

class Gauge : public SkinnedControlTest {
protected:
    // A progress bar of the given width, taken over by the gauge as the
    // dialog's data exchange does, with its colours, range and position.
    void MakeGauge(int nWidth, const Colors& c, int nLower, int nUpper, int nPos)
    {
        MakeOnSkin("msctls_progress32", "Progress1", PBS_SMOOTH, {kLeft, kTop, kLeft + nWidth, kTop + kHeight},
                   kId);
        ASSERT_TRUE(gauge.SubclassDlgItem(kId, &skin));
        gauge.SetColors(kGaugeBack, c.nRed1, c.nGreen1, c.nBlue1, c.nRed2, c.nGreen2, c.nBlue2);
        gauge.SetRange32(nLower, nUpper);
        gauge.SetPos(nPos);
        Settle();
    }

    COLORREF Column(int x) const { return ScreenAt(kLeft + x, kTop + kHeight / 2); }

    // How many columns from the left differ from the background, checking
    // that every column is of one colour from top to bottom and that no
    // filled column follows the background.
    int FilledColumns(int nWidth) const
    {
        int nFilled = 0;
        for (int x = 0; x < nWidth; ++x) {
            const COLORREF cr = Column(x);
            EXPECT_EQ(CountOf({kLeft + x, kTop, kLeft + x + 1, kTop + kHeight}, cr), kHeight) << "column " << x;
            if (cr != kGaugeBack) {
                EXPECT_EQ(nFilled, x) << "filled column " << x << " after the background";
                ++nFilled;
            }
        }
        return nFilled;
    }

    CGaugeCtrl gauge;
};

TEST_F(Gauge, ColumnsFollowAGradientAnchoredToTheFullWidth)
{
    struct Case {
        int nWidth;
        int nColumn;
        COLORREF crColumn;
    };
    // The products are truncated toward zero, never rounded.
    const Case aCases[] = {
        {100, 0, RGB(111, 116, 225)}, {100, 1, RGB(112, 115, 223)}, {100, 50, RGB(183, 59, 113)},
        {100, 99, RGB(253, 2, 3)},    {114, 0, RGB(111, 116, 225)}, {114, 57, RGB(183, 58, 113)},
        {114, 113, RGB(253, 2, 2)},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "width " << c.nWidth << ", column " << c.nColumn);
        MakeGauge(c.nWidth, kTemperature, 0, 1000, 1000);
        EXPECT_EQ(Column(c.nColumn), c.crColumn) << RgbText(Column(c.nColumn));
        ::DestroyWindow(gauge.m_hWnd);
    }
}

TEST_F(Gauge, TheBarFillsUpToThePositionAndNeverPastTheRightEdge)
{
    struct Case {
        const char* name;
        int nWidth;
        const Colors& colors;
        int nLower;
        int nUpper;
        int nPos;
        int nFilled;  // columns 0 to the last filled one
    };
    const Case aCases[] = {
        {"empty", 100, kTemperature, 0, 5, 0, 1},
        {"temperature 3 of 5", 100, kTemperature, 0, 5, 3, 61},
        {"full", 100, kTemperature, 0, 5, 5, 100},
        {"pressure 600 of 1000", 114, kPressure, 0, 1000, 600, 69},
        {"pressure beyond the range", 114, kPressure, 0, 1000, 2000, 114},
        {"empty range", 100, kTemperature, 0, 0, 0, 0},
        {"empty range away from 0", 100, kTemperature, 7, 7, 7, 0},
        // Products beyond 32 bits.
        {"full 32-bit range", 100, kTemperature, 0, INT_MAX, INT_MAX, 100},
        {"far below 0", 100, kTemperature, INT_MIN, INT_MIN + 1, INT_MIN, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        MakeGauge(c.nWidth, c.colors, c.nLower, c.nUpper, c.nPos);
        EXPECT_EQ(FilledColumns(c.nWidth), c.nFilled);
        if (&c.colors == &kPressure) {  // equal start and end colours: a flat fill
            EXPECT_EQ(CountOf({kLeft, kTop, kLeft + c.nFilled, kTop + kHeight}, kOrange), c.nFilled * kHeight);
        } else if (c.nFilled > 0) {
            EXPECT_EQ(Column(0), RGB(111, 116, 225));
        }
        ::DestroyWindow(gauge.m_hWnd);
    }
}

TEST_F(Gauge, RepaintsWhenThePositionMovesButNotForNewColours)
{
    MakeGauge(100, kTemperature, 0, 5, 3);
    gauge.SetPos(1);
    Settle();
    EXPECT_EQ(FilledColumns(100), 21);

    gauge.SetColors(RGB(0, 0, 255), 0, 255, 0, 0, 255, 0);
    Settle();
    EXPECT_EQ(Column(0), RGB(111, 116, 225));
    EXPECT_EQ(Column(50), kGaugeBack);

    gauge.Invalidate();
    Settle();
    EXPECT_EQ(Column(0), RGB(0, 255, 0));
    EXPECT_EQ(Column(50), RGB(0, 0, 255));
}

TEST_F(Gauge, TheEraseIsAnsweredWithoutDrawing)
{
    MakeGauge(100, kTemperature, 0, 5, 3);
    CClientDC dcScreen(&gauge);
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dcScreen);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dcScreen, 100, kHeight);
    CBitmap* pOld = dcMem.SelectObject(&bmp);
    const COLORREF kMarker = RGB(1, 2, 3);
    dcMem.FillSolidRect(0, 0, 100, kHeight, kMarker);

    EXPECT_EQ(gauge.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dcMem.GetSafeHdc())), TRUE);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < kHeight; ++y)
            ASSERT_EQ(dcMem.GetPixel(x, y), kMarker) << x << ", " << y;
    dcMem.SelectObject(pOld);
}
