// Caption statics: their colours and font variants, and their end with their window.
#include <cstring>

#include "platform/afx/dc.h"
#include "platform/base/handles.h"
#include "skin/color_static.h"
#include "tests/skin/skin_fixture.h"

namespace {

using namespace skin_test;

constexpr COLORREF kBlue = RGB(0, 0, 255);

// Gives null when the item has no permanent CWnd or that object is not a CColorStatic.
CColorStatic* CaptionOf(const CTestSkinDialog& dialog, int nID)
{
    return dynamic_cast<CColorStatic*>(CWnd::FromHandlePermanent(dialog.Item(nID)));
}

// The control hands out its font handle without giving it away, so callers must not delete it.
HFONT FontOf(HWND hwnd) { return reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0)); }

LOGFONT LogFontOf(HFONT hFont)
{
    LOGFONT lf{};
    // GetObject returns the number of bytes copied, so a dead handle shows up here.
    EXPECT_EQ(::GetObject(hFont, sizeof lf, &lf), int(sizeof lf));
    return lf;
}

// The height of the font's characters, internal leading excluded, as drawn.
LONG CharacterHeight(HFONT hFont)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HGDIOBJ hPrevious = ::SelectObject(dc, hFont);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    ::SelectObject(dc, hPrevious);
    // This is the height that a negative lfHeight asks for, so it can be compared directly with
    // the requested number.
    return tm.tmHeight - tm.tmInternalLeading;
}

std::size_t LiveFonts() { return plat::LiveHandleCount(plat::HandleKind::Font); }

class ColorStaticTest : public SkinTest {};

TEST_F(ColorStaticTest, LabelStylesAreVariantsOfTheDialogFont)
{
    struct Case {
        int nID;
        COLORREF crText;
        BOOL bBold;
        // Zero keeps the height of the dialog font.
        int nHeight;
    };
    // The simulation screen's styles, and the bold dialog font.
    const Case aCases[] = {
        {1015, kBlack, TRUE, 14}, {1005, kBlack, FALSE, 12}, {1010, kBlack, FALSE, 18},
        {1014, kRed, FALSE, 0},   {1003, kBlue, TRUE, 0},
    };
    CTestSkinDialog dialog;
    dialog.m_onInit = [&](CTestSkinDialog& d) {
        const HFONT hDialogFont = FontOf(d);
        const LOGFONT lfDialog = LogFontOf(hDialogFont);
        const std::size_t nFontsBefore = LiveFonts();
        // All statics are styled before the first is checked, so a later call that disturbs an
        // earlier static shows up.
        for (const Case& c : aCases)
            SetLabelStyle(UINT(c.nID), &d, c.crText, c.bBold, c.nHeight);
        EXPECT_EQ(LiveFonts(), nFontsBefore + 4) << "one font for each static given a bold flag or a height";

        for (const Case& c : aCases) {
            SCOPED_TRACE(c.nID);
            CColorStatic* pStatic = CaptionOf(d, c.nID);
            // A failure here leaves only the lambda, not the test body; it is still recorded.
            ASSERT_NE(pStatic, nullptr);
            EXPECT_EQ(pStatic->m_crText, c.crText);
            const HFONT hFont = FontOf(d.Item(c.nID));
            // A colour alone needs no font of its own: the static goes on using the dialog's, and
            // m_pFont stays null.
            if (!c.bBold && c.nHeight == 0) {
                EXPECT_EQ(hFont, hDialogFont);
                EXPECT_EQ(pStatic->m_pFont, nullptr);
                continue;
            }
            ASSERT_NE(pStatic->m_pFont, nullptr);
            EXPECT_EQ(hFont, pStatic->m_pFont->GetSafeHandle());
            LOGFONT lfExpected = lfDialog;
            lfExpected.lfWeight = c.bBold ? FW_BOLD : lfDialog.lfWeight;
            // A height of 14 becomes lfHeight -14, where the minus sign asks for the character
            // height without internal leading.
            lfExpected.lfHeight = c.nHeight ? -c.nHeight : lfDialog.lfHeight;
            const LOGFONT lf = LogFontOf(hFont);
            EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
            EXPECT_EQ(lf.lfWeight, lfExpected.lfWeight);
            EXPECT_EQ(lf.lfHeight, lfExpected.lfHeight);
            // Compares all bytes of the structure, even those after the end of the face name, so
            // the variant has to start from a full copy of the dialog's LOGFONT.
            EXPECT_EQ(std::memcmp(&lf, &lfExpected, sizeof lf), 0) << "every other field is the dialog font's";
            if (c.nHeight) {
                EXPECT_EQ(CharacterHeight(hFont), c.nHeight);
            }
        }
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ColorStaticTest, ASecondStylingReplacesTheFontOnceTheStaticHasTheNewOne)
{
    CTestSkinDialog dialog;
    dialog.m_onInit = [](CTestSkinDialog& d) {
        SetLabelStyle(1015, &d, kBlack, TRUE, 14);
        const HFONT hFirst = FontOf(d.Item(1015));
        // Taken with the first font in place, so an unchanged count after the second styling means
        // one font made and one deleted.
        const std::size_t nFonts = LiveFonts();
        SetLabelStyle(1015, &d, kBlue, FALSE, 20);
        const HFONT hSecond = FontOf(d.Item(1015));
        EXPECT_NE(hSecond, hFirst);
        EXPECT_EQ(LiveFonts(), nFonts) << "the first font is gone";
        EXPECT_EQ(LogFontOf(hSecond).lfHeight, -20);
        // The second font starts from the dialog font, not from the bold one it replaces, so the
        // weight is back to the dialog's.
        EXPECT_EQ(LogFontOf(hSecond).lfWeight, LogFontOf(FontOf(d)).lfWeight);
        // FALSE and 0 ask for no new font; they do not bring the dialog font back.
        SetLabelStyle(1015, &d, kRed, FALSE, 0);
        EXPECT_EQ(FontOf(d.Item(1015)), hSecond) << "a colour alone keeps the font";
        EXPECT_EQ(CaptionOf(d, 1015)->m_crText, kRed);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ColorStaticTest, StylingWhatIsNoCaptionStaticChangesNothing)
{
    CTestSkinDialog dialog;
    dialog.m_onInit = [](CTestSkinDialog& d) {
        const std::size_t nFonts = LiveFonts();
        // The count box, the raised button, a gauge, an id the dialog lacks, and no dialog at all.
        for (const int nID : {1007, 2, 1002, 4242}) {
            SCOPED_TRACE(nID);
            const HWND hItem = d.Item(nID);
            // The id without a window has no font to compare, so for it only the font count can
            // show a change.
            const HFONT hFont = hItem ? FontOf(hItem) : nullptr;
            SetLabelStyle(UINT(nID), &d, kRed, TRUE, 14);
            if (hItem) {
                EXPECT_EQ(FontOf(hItem), hFont);
            }
        }
        SetLabelStyle(1015, nullptr, kRed, TRUE, 14);
        EXPECT_EQ(LiveFonts(), nFonts);
        // With no dialog given, 1015 must not be reached, although a dialog holding that id is
        // open.
        EXPECT_EQ(CaptionOf(d, 1015)->m_crText, kBlack);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(ColorStaticTest, ACaptionGoesWithItsWindowAndTakesItsFontAlong)
{
    CTestSkinDialog dialog;
    dialog.m_onInit = [](CTestSkinDialog& d) {
        SetLabelStyle(1015, &d, kBlack, TRUE, 14);
        // Both handles are fetched now, because the window cannot be asked for its font once it is
        // gone.
        const HWND hHeading = d.Item(1015);
        const HFONT hFont = FontOf(hHeading);
        const std::size_t nFonts = LiveFonts();
        ::DestroyWindow(hHeading);
        // Destroying the window must also take the caption out of the permanent handle map.
        EXPECT_EQ(CWnd::FromHandlePermanent(hHeading), nullptr);
        EXPECT_EQ(LiveFonts(), nFonts - 1);
        LOGFONT lf{};
        EXPECT_EQ(::GetObject(hFont, sizeof lf, &lf), 0) << "the font handle is dead";
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
