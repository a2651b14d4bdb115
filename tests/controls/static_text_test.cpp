// Text statics: the parent's colours, alignment, wrapping, mnemonics, the
// font, the disabled look, repainting on a new text.
#include "tests/controls/text_control_fixture.h"

using StaticText = TextControlTest;

namespace {

// Ink and brush differ from each other and from the parent's kBack, so the colour of one pixel
// tells which of the three painted it.
constexpr COLORREF kInk = RGB(200, 0, 0);
constexpr COLORREF kBrush = RGB(0, 160, 0);
constexpr RECT kArea{10, 10, 210, 30};

// Rows holding ink, counted as runs of consecutive rows.
int InkBands(const TextControlTest& test, const RECT& area, COLORREF background)
{
    // A band starts at a row with ink whose predecessor had none: blank, ink, ink, blank, ink
    // counts 2. Starting from false lets ink on the very first row count too. One blank row is
    // enough to split a line of text, as between an accent and its letter where nothing taller
    // fills the gap.
    int bands = 0;
    bool previous = false;
    for (LONG y = area.top; y < area.bottom; ++y) {
        const RECT row = test.InkBounds({area.left, y, area.right, y + 1}, background);
        const bool inked = row.right > row.left;
        bands += inked && !previous;
        previous = inked;
    }
    return bands;
}

}  // namespace

TEST_F(StaticText, TheParentsBrushFillsItAndItsTextColourWrites)
{
    // The handler lends out the raw handle, so the brush has to live until the painting in Show is
    // over.
    const OwnedBrush brush(CreateSolidBrush(kBrush));
    std::vector<HWND> asked;
    On(WM_CTLCOLORSTATIC, [&](HWND, WPARAM hdc, LPARAM control) {
        asked.push_back(reinterpret_cast<HWND>(control));
        SetTextColor(reinterpret_cast<HDC>(hdc), kInk);
        // In opaque mode the text would bring its own background colour and cover the brush behind
        // the letters.
        SetBkMode(reinterpret_cast<HDC>(hdc), TRANSPARENT);
        return LRESULT(reinterpret_cast<UINT_PTR>(brush.get()));
    });
    const HWND label = Control("STATIC", "Vitesse", SS_CENTER, kArea);
    Show();
    EXPECT_EQ(asked, std::vector<HWND>{label});
    EXPECT_EQ(ScreenAt(kArea.left, kArea.top), kBrush);
    // The right and bottom edges are exclusive, so the last pixel inside is (209, 29). Both
    // corners lie clear of the centred text.
    EXPECT_EQ(ScreenAt(kArea.right - 1, kArea.bottom - 1), kBrush);
    EXPECT_TRUE(HasColor(kArea, kInk));
    EXPECT_EQ(InkBounds({kArea.right, 0, 320, 60}, kBack).right, 0) << "nothing drawn outside it";

    // A hollow brush leaves what lies below.
    On(WM_CTLCOLORSTATIC, [](HWND, WPARAM, LPARAM) { return LRESULT(reinterpret_cast<UINT_PTR>(GetStockObject(NULL_BRUSH))); });
    // Changing the text makes the label paint again, this time with a brush that fills nothing, so
    // the green of the first paint must still be there.
    SetWindowText(label, "");
    Show();
    EXPECT_EQ(ScreenAt(kArea.left, kArea.top), kBrush);
}

TEST_F(StaticText, AlignmentPlacesTheText)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    struct Case {
        DWORD style;
        const char* name;
    };
    for (const Case& c : {Case{SS_LEFT, "left"}, Case{SS_CENTER, "centre"}, Case{SS_RIGHT, "right"}}) {
        SCOPED_TRACE(c.name);
        const HWND label = Control("STATIC", "Vitesse", c.style, kArea);
        Show();
        const RECT ink = InkBounds(kArea, face);
        // Without ink the margins below mean nothing: a left edge of 0 would give before = -10 and
        // pass the SS_LEFT check.
        ASSERT_GT(ink.right, ink.left);
        const LONG before = ink.left - kArea.left;
        const LONG after = kArea.right - ink.right;
        switch (c.style) {
        case SS_LEFT:
            EXPECT_LE(before, 2);
            break;
        case SS_CENTER:
            // An odd remainder cannot be split evenly, and glyphs carry blank columns of their
            // own, hence a tolerance instead of equality.
            EXPECT_LE(std::abs(before - after), 3);
            break;
        default:
            EXPECT_LE(after, 2);
        }
        // The next label takes the same rectangle, so the old one must go before it is measured.
        DestroyWindow(label);
    }
}

TEST_F(StaticText, LinesBreakAtNewlinesAndWordsWrap)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const RECT tall{10, 10, 300, 100};
    const HWND twoLines = Control("STATIC", "Nombre de chocs en 5 s\nsur la surface 'S'", SS_CENTER, tall);
    Show();
    EXPECT_EQ(InkBands(*this, tall, face), 2);
    DestroyWindow(twoLines);

    const RECT narrow{10, 10, 70, 100};
    Control("STATIC", "un deux trois", SS_LEFT, narrow);
    Show();
    // How many words fit in 60 pixels depends on the font, so only a minimum of two lines is
    // certain.
    EXPECT_GE(InkBands(*this, narrow, face), 2);
    EXPECT_EQ(InkBounds({narrow.right, 0, 320, 120}, kBack).right, 0);
}

TEST_F(StaticText, AnAmpersandMarksAMnemonicUnlessNoPrefix)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const RECT first{10, 10, 210, 30};
    const RECT second{10, 40, 210, 60};
    Control("STATIC", "&Terminer", SS_LEFT, first, 1);
    Control("STATIC", "&Terminer", SS_LEFT | SS_NOPREFIX, second, 2);
    Show();
    const RECT mnemonic = InkBounds(first, face);
    const RECT literal = InkBounds(second, face);
    EXPECT_LT(mnemonic.right - mnemonic.left, literal.right - literal.left) << "the '&' itself is not drawn";
    // A label that drew nothing would have width 0 and pass the comparison above, so its ink is
    // checked separately.
    EXPECT_GT(mnemonic.bottom - mnemonic.top, 0);
}

TEST_F(StaticText, ItKeepsItsFontAndGreysWhenDisabled)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const HWND label = Control("STATIC", "Vitesse", SS_LEFT, {10, 10, 210, 60});
    // A null font handle means the system font, which a control uses until it receives WM_SETFONT.
    EXPECT_EQ(SendMessage(label, WM_GETFONT, 0, 0), 0);
    Show();
    const RECT system = InkBounds({10, 10, 210, 60}, face);

    LOGFONT logFont{};
    // A negative height asks for 30 pixels of character height, not cell height; the 50-pixel
    // label has room for it.
    logFont.lfHeight = -30;
    const plat::OwnedGdi<HFONT> font(CreateFontIndirect(&logFont));
    SendMessage(label, WM_SETFONT, WPARAM(reinterpret_cast<UINT_PTR>(font.get())), TRUE);
    EXPECT_EQ(SendMessage(label, WM_GETFONT, 0, 0), LRESULT(reinterpret_cast<UINT_PTR>(font.get())));
    Show();
    const RECT large = InkBounds({10, 10, 210, 60}, face);
    EXPECT_GT(large.bottom - large.top, system.bottom - system.top);

    // Finding the normal colour while enabled gives meaning to its absence after disabling.
    EXPECT_TRUE(HasColor({10, 10, 210, 60}, GetSysColor(COLOR_WINDOWTEXT)));
    EnableWindow(label, FALSE);
    Show();
    EXPECT_TRUE(HasColor({10, 10, 210, 60}, GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_FALSE(HasColor({10, 10, 210, 60}, GetSysColor(COLOR_WINDOWTEXT)));
}

TEST_F(StaticText, ANewTextRepaints)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const HWND label = Control("STATIC", "", SS_CENTER, kArea);
    Show();
    EXPECT_EQ(InkBounds(kArea, face).right, 0);
    // The hex escape ends at the r, which is no hex digit, so the text holds the single byte E9.
    SetWindowText(label, "Temp\xE9rature du gaz");
    Show();
    EXPECT_GT(InkBounds(kArea, face).right, 0);
    EXPECT_EQ(TextOf(label), "Temp\xE9rature du gaz");
}
