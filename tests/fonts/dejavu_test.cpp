// Under a font configuration that holds only the DejaVu faces: the check at
// start names each face of the resources with the face that draws it and the
// package that would provide its stand-in; both dialogs keep the layout of
// the faces they ask for (their base units are those of "MS Sans Serif" 8
// pt, 6 x 13, whatever face draws it), and their text still draws.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalog_dialog.h"
#include "platform/base/muldiv.h"
#include "platform/gdi/font_check.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"
#include "platform/session/background_font_check.h"
#include "platform/session/resource_fonts.h"
#include "resources/resource.h"
#include "simulation/gas_dialog.h"
#include "simulation/particle.h"
#include "tests/app/program_run.h"
#include "tests/fonts/font_config.h"
#include "tests/text/logfont.h"
#include "tests/text/memory_dc.h"

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const RECT& rc, std::ostream* out)
{
    *out << "(" << rc.left << ", " << rc.top << ")-(" << rc.right << ", " << rc.bottom << ")";
}

namespace {

#define REQUIRE_DEJAVU()                                                               \
    if (!fonts_test::HasDejaVu())                                                      \
    GTEST_SKIP() << fonts_test::kDejaVuFolder << " holds no DejaVu Sans (fonts-dejavu-core)"

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DejaVuOnly, EachFaceOfTheResourcesIsNamedWithTheFaceUsedAndThePackage)
{
    REQUIRE_DEJAVU();
    EXPECT_EQ(plat::ResourceFaceNames(), (std::vector<std::string>{"MS Sans Serif", "Arial", "Times New Roman"}));
    const plat::FontCheck check = plat::CheckResourceFonts();
    EXPECT_TRUE(check.Usable()) << check.failure;
    ASSERT_EQ(check.warnings.size(), 3u);
    const char* const used[] = {"DejaVu Sans", "DejaVu Sans", "DejaVu Serif"};
    const char* const standIns[] = {"Liberation Sans", "Liberation Sans", "Liberation Serif"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& line = check.warnings[i];
        EXPECT_TRUE(Contains(line, "\"" + plat::ResourceFaceNames()[i] + "\"")) << line;
        EXPECT_TRUE(Contains(line, std::string("drawn in ") + used[i] + ":")) << line;
        EXPECT_TRUE(Contains(line, "fonts-liberation2")) << line;
        EXPECT_TRUE(Contains(line, standIns[i])) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    }
}

// Made in a child process while the caller goes on, the check answers as
// in place: the same lines in the same order, asked for once or twice. The
// check in place then reads the faces the child found, as the program's
// first font does.
TEST(DejaVuOnly, TheCheckInTheBackgroundAnswersAsTheCheckInPlace)
{
    REQUIRE_DEJAVU();
    plat::BackgroundFontCheck background;
    background.Result();
    const plat::FontCheck inPlace = plat::CheckResourceFonts();
    EXPECT_EQ(background.Result().warnings, inPlace.warnings);
    EXPECT_EQ(background.Result().failure, inPlace.failure);
    EXPECT_TRUE(background.Result().Usable());
    EXPECT_EQ(background.Result().warnings.size(), 3u);
}

TEST(DejaVuOnly, NoMathematicsOrCondensedFaceStandsIn)
{
    REQUIRE_DEJAVU();
    EXPECT_EQ(plat::ResolveFaceName("MS Sans Serif").used, "DejaVu Sans");
    EXPECT_EQ(plat::ResolveFaceName("Times New Roman").used, "DejaVu Serif");
    EXPECT_EQ(plat::ResolveFaceName("Courier New").used, "DejaVu Sans Mono");
    EXPECT_EQ(plat::ResolveFaceName("DejaVu Sans").used, "DejaVu Sans");
    EXPECT_TRUE(plat::ResolveFaceName("DejaVu Sans").fits) << "a face installed under its own name is itself";
}

TEST(DejaVuOnly, TheDialogFontKeepsItsBaseUnits)
{
    REQUIRE_DEJAVU();
    const text_test::MemoryDC dc(1, 1, RGB(0, 0, 0));
    const text_test::ScopedFont font(dc.Get(), text_test::DialogFont());
    TEXTMETRIC metrics{};
    ASSERT_TRUE(GetTextMetrics(dc.Get(), &metrics));
    EXPECT_EQ(metrics.tmAveCharWidth, 6);
    EXPECT_EQ(metrics.tmHeight, 13);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(dc.Get(), "Nombre de chocs en 5 s", 22, &size));
    EXPECT_LE(size.cx, 117) << "the widest caption still fits its static";
}

// The control's rectangle in its dialog's client coordinates.
RECT PlaceOf(CWnd& dialog, int nID)
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, nID), &rc);
    POINT corners[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
    ::ScreenToClient(dialog.m_hWnd, &corners[0]);
    ::ScreenToClient(dialog.m_hWnd, &corners[1]);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Dialog units to pixels with the base units 6 x 13.
RECT Pixels(int x, int y, int cx, int cy)
{
    return {MulDiv(x, 6, 4), MulDiv(y, 13, 8), MulDiv(x + cx, 6, 4), MulDiv(y + cy, 13, 8)};
}

RECT ClientOf(CWnd& dialog)
{
    RECT rc{};
    ::GetClientRect(dialog.m_hWnd, &rc);
    return rc;
}

// The pixels of the control's area on the screen that are darker than mid-grey.
int DarkPixels(const plat::MemoryDisplay& display, CWnd& dialog, int nID)
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, nID), &rc);
    int dark = 0;
    for (LONG y = rc.top; y < rc.bottom; ++y) {
        for (LONG x = rc.left; x < rc.right; ++x) {
            const COLORREF c = display.ScreenPixels().Color(x, y);
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128 ? 1 : 0;
        }
    }
    return dark;
}

class DejaVuProgram : public ::testing::Test, protected ProgramRun {
protected:
    DejaVuProgram() : ProgramRun({1280, 800}) {}
    using ProgramRun::Run;
};

TEST_F(DejaVuProgram, BothDialogsKeepTheirLayoutAndTheirText)
{
    REQUIRE_DEJAVU();
    script.On(Screen::Simulation, [&](CDialog&) { display.Pause(2000); });
    script.On(Screen::Simulation, [&](CDialog& dialog) {
        auto& gas = static_cast<CGasDialog&>(dialog);
        EXPECT_EQ(ClientOf(gas), (RECT{0, 0, 375, 392}));
        EXPECT_EQ(RECT(gas.m_rcGas), (RECT{9, 194, 225, 380})) << "the gas region, 216 x 186";
        EXPECT_EQ(PlaceOf(gas, IDC_GAS_FRAME), (RECT{9, 70, 225, 380}));
        EXPECT_EQ(PlaceOf(gas, IDC_HITS_CAPTION), Pixels(163, 154, 78, 18));
        EXPECT_EQ(PlaceOf(gas, IDCANCEL), Pixels(177, 220, 50, 14));
        ASSERT_GT(gas.m_particles.GetCount(), 0);
        for (POSITION pos = gas.m_particles.GetHeadPosition(); pos;) {
            const auto* pParticle = static_cast<const CParticle*>(gas.m_particles.GetNext(pos));
            // Every sprite starts inside the region (a bounce may leave its
            // far edge a pixel beyond for a tick).
            EXPECT_GE(pParticle->m_ptPos.x, 0);
            EXPECT_GE(pParticle->m_ptPos.y, 0);
            EXPECT_LT(pParticle->m_ptPos.x, gas.m_rcGas.Width());
            EXPECT_LT(pParticle->m_ptPos.y, gas.m_rcGas.Height());
        }
        EXPECT_GT(DarkPixels(display, gas, IDC_HEADING), 100) << "the heading's letters";
        EXPECT_GT(DarkPixels(display, gas, IDC_COUNT_CAPTION), 30) << "a caption's letters";
        ClickCorner();
    });
    script.On(Screen::Catalogue, [&](CDialog&) { display.Pause(500); });
    script.On(Screen::Catalogue, [&](CDialog& dialog) {
        EXPECT_EQ(ClientOf(dialog), (RECT{0, 0, 803, 595}));
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(PlaceOf(dialog, IDC_TILE_FIRST + k), Pixels(4 + 109 * (k % 5), 5 + 101 * (k / 5), 90, 90))
                << "tile " << k + 1;
        EXPECT_EQ(PlaceOf(dialog, IDC_DESCRIPTION), Pixels(4, 302, 490, 61));
        const RECT rcRetour = Pixels(498, 302, 32, 59);
        EXPECT_EQ(PlaceOf(dialog, IDC_RETOUR), (RECT{rcRetour.left, rcRetour.top, rcRetour.left + 44, rcRetour.top + 46}))
            << "the bitmap button at its corner, the size of its picture";
        EXPECT_GT(DarkPixels(display, dialog, IDC_DESCRIPTION), 300) << "the overview's text";
        display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(Run(), 0);
}

}  // namespace
