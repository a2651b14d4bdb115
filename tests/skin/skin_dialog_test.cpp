// The skinned dialog: the controls its walk converts, its colour rules, its
// background colour message, dragging by the background, and what is left
// once it has closed.
#include <strings.h>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "platform/afx/button.h"
#include "platform/afx/dc.h"
#include "platform/afx/static.h"
#include "platform/base/handles.h"
#include "platform/display/internal/screenshot.h"
#include "skin/color_static.h"
#include "skin/gauge_ctrl.h"
#include "skin/raised_button.h"
#include "skin/skin_messages.h"
#include "tests/skin/skin_fixture.h"

namespace {

using namespace skin_test;

enum class Kind { None, Raised, Caption, Other };

const char* NameOf(Kind kind)
{
    switch (kind) {
    case Kind::Raised:
        return "raised button";
    case Kind::Caption:
        return "caption static";
    case Kind::Other:
        return "another object";
    case Kind::None:
        break;
    }
    return "no object";
}

// Asks the permanent map, which knows only windows with an attached C++ object. FromHandle would
// make a temporary CWnd for a bare control, and "no object" could not be told from the rest.
Kind KindOf(HWND hwnd)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
    if (!pWnd)
        return Kind::None;
    if (dynamic_cast<CRaisedButton*>(pWnd))
        return Kind::Raised;
    return dynamic_cast<CColorStatic*>(pWnd) ? Kind::Caption : Kind::Other;
}

// GetWindowLong returns a signed LONG; the cast lets styles be compared with DWORD constants
// without mixing signs.
DWORD StyleOf(HWND hwnd) { return DWORD(::GetWindowLong(hwnd, GWL_STYLE)); }

// The caption styles of the simulation screen.
void StyleAsTheGasScreen(CWnd& dialog)
{
    // Each call needs the dialog's controls to exist, so the tests make it while the dialog is
    // being initialised. The last argument is the font size, and 0 asks for no font: these four
    // calls account for the three fonts the live handle test speaks of.
    SetLabelStyle(1015, &dialog, kBlack, TRUE, 14);
    SetLabelStyle(1005, &dialog, kBlack, FALSE, 12);
    SetLabelStyle(1010, &dialog, kBlack, FALSE, 18);
    SetLabelStyle(1014, &dialog, kRed, FALSE, 0);
}

class SkinDialogTest : public SkinTest {};

TEST_F(SkinDialogTest, TheWalkOnTheGasTemplateConvertsTheButtonAndTheNineCaptions)
{
    const std::set<int> captions{1000, 1003, 1005, 1006, 1008, 1010, 1011, 1014, 1015};
    CTestSkinDialog dialog(kYellow);
    int nChildren = 0;
    // The checks run inside DoModal, while the controls exist. The callback captures nChildren by
    // reference so that the count can be judged after the dialog has closed.
    dialog.m_onInit = [&](CTestSkinDialog& d) {
        for (HWND hChild = ::GetWindow(d, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            ++nChildren;
            const int nID = ::GetDlgCtrlID(hChild);
            SCOPED_TRACE(nID);
            // Every child is checked, not just the listed ones, so a control converted by mistake
            // fails as well: an id outside both groups must have no object.
            const Kind expected = nID == 2 ? Kind::Raised : captions.count(nID) ? Kind::Caption : Kind::None;
            EXPECT_EQ(KindOf(hChild), expected) << NameOf(KindOf(hChild));
            if (const auto* pStatic = dynamic_cast<CColorStatic*>(CWnd::FromHandlePermanent(hChild))) {
                EXPECT_EQ(pStatic->m_crBack, kBeige);
                EXPECT_EQ(pStatic->m_crText, kYellow) << "the dialog's text colour replaces the default";
            }
        }
        EXPECT_EQ(StyleOf(d.Item(2)) & BS_TYPEMASK, BS_OWNERDRAW);
        EXPECT_EQ(StyleOf(d.Item(2)) & ~BS_TYPEMASK, DWORD(0x50010000)) << "nothing else of the style changed";
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Keeps the loop above from passing on an empty dialog: one button, nine captions and four
    // controls that stay as they are.
    EXPECT_EQ(nChildren, 14);
}

// Its tiles are bitmap statics and its return button is owner-drawn already.
TEST_F(SkinDialogTest, TheWalkOnTheCatalogueTemplateConvertsNothing)
{
    std::optional<plat::DialogTemplate> catalogue = plat::FindDialogTemplate(MAKEINTRESOURCE(9798));
    ASSERT_TRUE(catalogue.has_value());
    std::map<int, DWORD> styles;
    // The items are changed in place, so this must be finished before the dialog is built from the
    // template below.
    for (plat::DialogItemTemplate& item : catalogue->m_items) {
        // The rich edit pane, which the walk does not look at, as a plain edit.
        if (strcasecmp(item.m_strClass.c_str(), "RICHEDIT") == 0)
            item.m_strClass = "edit";
        // Recorded from the template, not from a window, so the later comparison shows that no
        // style bit changed between creation and the end of the walk. The map is keyed by id: a
        // repeated id would collapse two items into one and the final count of 17 would fail.
        styles[int(item.m_nId)] = item.m_dwStyle;
    }
    CTestSkinDialog dialog(*catalogue, kYellow);
    dialog.m_onInit = [&](CTestSkinDialog& d) {
        for (const auto& [nID, dwStyle] : styles) {
            SCOPED_TRACE(nID);
            EXPECT_EQ(KindOf(d.Item(nID)), Kind::None) << NameOf(KindOf(d.Item(nID)));
            EXPECT_EQ(StyleOf(d.Item(nID)), dwStyle);
        }
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(styles.size(), 17u);
}

// Only a plain push button and a left, centred or right text static with an id are converted.
TEST_F(SkinDialogTest, TheWalkLeavesEveryOtherKindOfControlAsItIs)
{
    struct Case {
        const char* pszName;
        LPCSTR pszClass;
        int nID;
        DWORD dwStyle;
        Kind expected;
    };
    // The rows vary one property at a time. Class names match in any case. Among statics the type
    // bits alone do not decide: SS_NOPREFIX leaves the type at SS_LEFT, yet such a static is
    // skipped, while SS_NOTIFY does not stand in the way. The default push button differs from the
    // plain one in its type bits and is left alone.
    const Case aCases[] = {
        {"plain push button", "BUTTON", 10, BS_PUSHBUTTON, Kind::Raised},
        {"default push button", "button", 11, BS_DEFPUSHBUTTON, Kind::None},
        {"check box", "Button", 12, BS_AUTOCHECKBOX, Kind::None},
        {"owner-drawn button", "button", 13, BS_OWNERDRAW, Kind::None},
        {"radio button", "button", 14, BS_RADIOBUTTON, Kind::None},
        {"left static", "STATIC", 20, SS_LEFT, Kind::Caption},
        {"centred static with SS_NOTIFY", "static", 21, SS_CENTER | SS_NOTIFY, Kind::Caption},
        {"right static", "Static", 22, SS_RIGHT, Kind::Caption},
        {"bitmap static", "static", 23, SS_BITMAP, Kind::None},
        {"static with SS_NOPREFIX", "static", 24, SS_NOPREFIX, Kind::None},
        {"static without an id", "static", 0xFFFF, SS_LEFT, Kind::None},
        {"edit", "edit", 30, ES_AUTOHSCROLL, Kind::None},
    };
    std::vector<plat::DialogItemTemplate> items;
    // The number of items so far sets the row: the first control is at y = 4, the second at 13,
    // the twelfth at 103. With a height of 8 and a step of 9 they do not overlap.
    for (const Case& c : aCases)
        items.push_back(Item(c.pszClass, c.nID, c.dwStyle, {4, 4 + 9 * int(items.size()), 60, 8}, c.pszName));
    CTestSkinDialog dialog(Dialog(items), kBlack);
    dialog.m_onInit = [&](CTestSkinDialog& d) {
        for (const Case& c : aCases) {
            SCOPED_TRACE(c.pszName);
            const HWND hItem = d.Item(c.nID);
            EXPECT_EQ(KindOf(hItem), c.expected) << NameOf(KindOf(hItem));
            // BS_PUSHBUTTON is 0, so a converted button must show BS_OWNERDRAW on top of its
            // template style. The comparison covers the whole style, so any other bit added or
            // lost fails too.
            const DWORD dwAdded = c.expected == Kind::Raised ? BS_OWNERDRAW : 0;
            EXPECT_EQ(StyleOf(hItem), WS_CHILD | WS_VISIBLE | c.dwStyle | dwAdded);
        }
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// A dialog that binds a push button and a caption to objects of its own
// before the walk: the walk must not put a second object on them.
class CBoundControlsDialog : public CTestSkinDialog {
public:
    using CTestSkinDialog::CTestSkinDialog;
    // Plain framework classes, not the skin's own, so a second object from the walk could not be
    // mistaken for them. As members they live until the dialog object is destroyed, after its
    // windows.
    CButton m_button;
    CStatic m_caption;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CTestSkinDialog::DoDataExchange(pDX);
        // DDX_Control subclasses the control on the first exchange, which puts the member into the
        // permanent map. The walk can then find that the control is taken.
        DDX_Control(pDX, 10, m_button);
        DDX_Control(pDX, 20, m_caption);
    }
};

TEST_F(SkinDialogTest, AControlBoundByTheDerivedDialogKeepsItsObjectAndItsStyle)
{
    CBoundControlsDialog dialog(Dialog({Item("button", 10, BS_PUSHBUTTON, {4, 4, 50, 14}, "Bouton"),
                                        Item("static", 20, SS_LEFT, {4, 24, 50, 8}, "Texte")}),
                                kBlack);
    dialog.m_onInit = [](CTestSkinDialog& d) {
        // The callback receives the base type. The cast holds because this callback is installed
        // on a CBoundControlsDialog alone.
        auto& bound = static_cast<CBoundControlsDialog&>(d);
        EXPECT_EQ(CWnd::FromHandlePermanent(d.Item(10)), &bound.m_button);
        EXPECT_EQ(CWnd::FromHandlePermanent(d.Item(20)), &bound.m_caption);
        EXPECT_EQ(StyleOf(d.Item(10)) & BS_TYPEMASK, BS_PUSHBUTTON) << "still a push button that draws itself";
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// What a colour request leaves on the DC, and the brush it answers.
TEST_F(SkinDialogTest, ColourRequestsFollowTheRulesInTheirOrder)
{
    enum class Brush { Back, Button, White, Hollow };
    struct Case {
        const char* pszName;
        UINT nMessage;
        int nID;  // 0: the dialog itself
        COLORREF crBk;
        COLORREF crText;
        Brush brush;
    };
    constexpr COLORREF kOwnBack = RGB(1, 2, 3);
    // A converted caption passes on its own text and background colours, but the brush remains the
    // dialog's. With SS_NOTIFY the answer is white with a hollow brush, and only the text colour
    // is the caption's. BS_DEFPUSHBUTTON and SS_CENTER are both 1, so button 11 has the style of a
    // centred caption without being one, and gets black text instead of the dialog's yellow. The
    // list box and scroll bar rows borrow the edit as sender: there the message decides, not the
    // control's class.
    const Case aCases[] = {
        {"caption static", WM_CTLCOLORSTATIC, 20, kOwnBack, kRed, Brush::Back},
        {"caption static with SS_NOTIFY", WM_CTLCOLORSTATIC, 21, kWhite, kRed, Brush::Hollow},
        {"static without an id", WM_CTLCOLORSTATIC, 0xFFFF, kBeige, kYellow, Brush::Back},
        {"bitmap static", WM_CTLCOLORSTATIC, 23, kBeige, kYellow, Brush::Back},
        {"static with SS_NOPREFIX", WM_CTLCOLORSTATIC, 24, kBeige, kYellow, Brush::Back},
        {"caption-styled control of another class", WM_CTLCOLORSTATIC, 11, kBeige, kBlack, Brush::Back},
        {"edit", WM_CTLCOLOREDIT, 30, kWhite, kYellow, Brush::White},
        {"button", WM_CTLCOLORBTN, 10, kTeal, kYellow, Brush::Button},
        {"dialog", WM_CTLCOLORDLG, 0, kBeige, kYellow, Brush::Back},
        {"list box", WM_CTLCOLORLISTBOX, 30, kBeige, kYellow, Brush::Back},
        {"scroll bar", WM_CTLCOLORSCROLLBAR, 30, kBeige, kYellow, Brush::Back},
        {"message box", WM_CTLCOLORMSGBOX, 0, kBeige, kYellow, Brush::Back},
    };
    CTestSkinDialog dialog(Dialog({Item("button", 10, BS_PUSHBUTTON, {4, 4, 50, 14}, "Bouton"),
                                   Item("button", 11, BS_DEFPUSHBUTTON, {60, 4, 50, 14}, "Défaut"),
                                   Item("static", 20, SS_LEFT, {4, 24, 50, 8}, "Texte"),
                                   Item("static", 21, SS_LEFT | SS_NOTIFY, {4, 34, 50, 8}, "Lien"),
                                   Item("static", 0xFFFF, SS_LEFT, {4, 44, 50, 8}, "Sans id"),
                                   Item("static", 23, SS_BITMAP, {4, 54, 20, 20}),
                                   Item("static", 24, SS_LEFT | SS_NOPREFIX, {4, 78, 50, 8}, "A&B"),
                                   Item("edit", 30, ES_AUTOHSCROLL, {60, 24, 50, 12}, "200")}),
                            kYellow);
    dialog.m_onInit = [&](CTestSkinDialog& d) {
        SetLabelStyle(20, &d, kRed, FALSE, 0);
        SetLabelStyle(21, &d, kRed, FALSE, 0);
        // Made different from the dialog's beige to show whose background reaches the DC.
        dynamic_cast<CColorStatic*>(CWnd::FromHandlePermanent(d.Item(20)))->m_crBack = kOwnBack;
        // Brushes are compared by handle, not by colour. This works for the stock ones too,
        // because GetStockObject returns the same handle each time.
        const std::map<Brush, HBRUSH> brushes{{Brush::Back, d.BackBrush()},
                                              {Brush::Button, d.ButtonBrush()},
                                              {Brush::White, HBRUSH(::GetStockObject(WHITE_BRUSH))},
                                              {Brush::Hollow, HBRUSH(::GetStockObject(NULL_BRUSH))}};
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        for (const Case& c : aCases) {
            SCOPED_TRACE(c.pszName);
            // Colours that no case expects, and a mode that none expects either, are set before
            // each request. A handler that leaves the DC alone then fails instead of passing on
            // what the previous case left.
            dc.SetBkColor(RGB(9, 9, 9));
            dc.SetTextColor(RGB(9, 9, 9));
            dc.SetBkMode(OPAQUE);
            const HWND hFrom = c.nID ? d.Item(c.nID) : d.m_hWnd;
            ASSERT_NE(hFrom, nullptr);
            // The request is sent by hand with a memory DC, so nothing is painted; for these
            // messages the result is the brush handle.
            const auto hBrush = reinterpret_cast<HBRUSH>(
                ::SendMessage(d, c.nMessage, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(hFrom)));
            EXPECT_EQ(hBrush, brushes.at(c.brush));
            EXPECT_EQ(dc.GetBkColor(), c.crBk);
            EXPECT_EQ(dc.GetTextColor(), c.crText);
            EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        }
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(SkinDialogTest, TheBackgroundColourIsAnsweredWhateverTheParameters)
{
    // Two text colours, to show that the answer depends on neither the dialog's text colour nor
    // the parameters.
    for (const COLORREF crText : {kBlack, kYellow}) {
        CTestSkinDialog dialog(crText);
        dialog.m_onInit = [](CTestSkinDialog& d) {
            // A COLORREF keeps red in its lowest byte, so the expected value reads as red 0xCB =
            // 203, green 0xBD = 189, blue 0xA7 = 167.
            for (const auto& [wParam, lParam] : {std::pair<WPARAM, LPARAM>{0, 0}, {1, 2}, {WPARAM(-1), -1}})
                EXPECT_EQ(COLORREF(::SendMessage(d, WM_GETBACKCOLOR, wParam, lParam)), COLORREF(0xA7BDCB));
        };
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
}

// The gas screen on the screen: a flat beige background, captions in their
// colours on it, a white count box, the teal raised button.
TEST_F(SkinDialogTest, TheScreenShowsTheSkinsColours)
{
    CTestSkinDialog dialog;
    dialog.m_onInit = [](CTestSkinDialog& d) {
        SetLabelStyle(1015, &d, kBlack, TRUE, 14);
        SetLabelStyle(1014, &d, kRed, FALSE, 0);
        ::ShowWindow(d.Item(1014), SW_SHOW);
        ::SetWindowText(d.Item(1007), "200");
    };
    dialog.m_onEnd = [&](CTestSkinDialog& d) {
        // The pixels are read only after the pending painting has been dealt with, and while the
        // window is still there.
        Settle();
        CRect rcClient;
        d.GetClientRect(&rcClient);
        d.ClientToScreen(&rcClient);
        // A strip of 150 by 8 pixels at the bottom left of the client area. It has to stay free of
        // controls, because every one of its pixels must be the background colour.
        const CRect rcBand(rcClient.left, rcClient.bottom - 8, rcClient.left + 150, rcClient.bottom);
        EXPECT_EQ(CountOf(rcBand, kBeige), rcBand.Width() * rcBand.Height()) << "a flat fill of the background";

        const RECT rcHeading = ScreenRectOf(d.Item(1015));
        EXPECT_GT(CountOf(rcHeading, kBlack), 50);
        EXPECT_EQ(ScreenAt(rcHeading.left, rcHeading.top), kBeige) << "the caption is filled with the background";

        const RECT rcWarning = ScreenRectOf(d.Item(1014));
        // Smoothed text: its core pixels are near the text colour.
        EXPECT_GT(CountWhere(rcWarning, [](COLORREF cr) { return GetRValue(cr) > 200 && GetGValue(cr) < 100; }), 20);
        // Blending red text into beige keeps the red channel high, so a pixel below 100 would come
        // from text drawn in a dark colour.
        EXPECT_EQ(CountWhere(rcWarning, [](COLORREF cr) { return GetRValue(cr) < 100; }), 0) << "nothing dark";

        const RECT rcCount = ScreenRectOf(d.Item(1007));
        // Three pixels in from the top right corner, past the border and clear of the digits.
        EXPECT_EQ(ScreenAt(rcCount.right - 3, rcCount.top + 3), kWhite);
        EXPECT_GT(CountOf(rcCount, kBlack), 20) << "the count's digits and the border";

        const RECT rcButton = ScreenRectOf(d.Item(2));
        EXPECT_GT(CountOf(rcButton, kTeal), 100);
        // High red with low blue singles out the yellow: the teal face has no red, and beige has a
        // blue of 167.
        EXPECT_GT(CountWhere(rcButton, [](COLORREF cr) { return GetRValue(cr) > 200 && GetBValue(cr) < 80; }), 20)
            << "the yellow caption";
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Where the mouse is pressed before it moves by (25, 15).
TEST_F(SkinDialogTest, ADragByTheBackgroundMovesTheDialogAndAPressOnAControlDoesNot)
{
    struct Case {
        const char* pszName;
        int nID;  // 0: the dialog's background
        bool bMoves;
    };
    const Case aCases[] = {
        {"background", 0, true},
        {"caption, which lets the mouse through", 1003, true},
        {"count box", 1007, false},
        {"raised button", 2, false},
    };
    const CPoint ptMove(25, 15);
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CTestSkinDialog dialog;
        dialog.m_nRunFor = 1000;
        CRect rcStart;
        CRect rcEnd;
        dialog.m_onInit = [&](CTestSkinDialog& d) {
            // Taken before any mouse input is played, as the position the move is measured from.
            d.GetWindowRect(&rcStart);
            // For the background the press goes 8 pixels in from the window's bottom left corner,
            // where no control lies; otherwise it goes to the middle of the control.
            CPoint ptPress = c.nID ? CRect(ScreenRectOf(d.Item(c.nID))).CenterPoint()
                                   : CPoint(rcStart.left + 8, rcStart.bottom - 8);
            // The input is prepared here and takes effect once the modal loop runs. The drag goes
            // through (10, 5) on its way to (25, 15), and the dialog must end at (25, 15) from its
            // start: adding up both offsets would give (35, 20).
            display.MoveMouse(ptPress).Press(ptPress).MoveMouse(ptPress + CPoint(10, 5));
            display.MoveMouse(ptPress + ptMove).Release(ptPress + ptMove);
        };
        dialog.m_onEnd = [&](CTestSkinDialog& d) { d.GetWindowRect(&rcEnd); };
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(rcEnd.TopLeft(), c.bMoves ? rcStart.TopLeft() + ptMove : rcStart.TopLeft());
        // A drag that took hold of a border would change the size, so the size is compared as
        // well.
        EXPECT_EQ(rcEnd.Size(), rcStart.Size());
    }
}

// The simulation screen's styles and gauges; the same count after each of two screens.
TEST_F(SkinDialogTest, AClosedDialogLeavesTheLiveHandleCountWhereItWas)
{
    // Three counts are nested: before the dialog object, after its construction and while it runs.
    // They separate what belongs to the object, such as its brushes, from what belongs to one run.
    const std::size_t nBefore = plat::LiveHandleCount();
    for (int nScreen = 0; nScreen < 2; ++nScreen) {
        SCOPED_TRACE(nScreen);
        std::size_t nRunning = 0;
        {
            CTestSkinDialog dialog;
            const std::size_t nOpening = plat::LiveHandleCount();
            dialog.m_onInit = [](CTestSkinDialog& d) { StyleAsTheGasScreen(d); };
            dialog.m_onEnd = [&](CTestSkinDialog&) {
                Settle();
                nRunning = plat::LiveHandleCount();
            };
            EXPECT_EQ(dialog.DoModal(), IDOK);
            // Temporary objects handed out during the run can still hold handles, so they are
            // deleted before the count is compared.
            AfxDeleteTempObjects();
            EXPECT_GT(nRunning, nOpening + 3) << "the dialog, its controls and three fonts were alive";
            EXPECT_EQ(plat::LiveHandleCount(), nOpening) << "every window, font and DC of the run is gone";
        }
        // Stands outside the inner block on purpose: the dialog's destructor has to run before
        // this count can be back at the start.
        EXPECT_EQ(plat::LiveHandleCount(), nBefore) << "and the dialog's brushes with the dialog";
    }
}

// Template 102 dressed as the simulation screen dresses it, with its two gauges.
class CGasLookDialog : public CTestSkinDialog {
public:
    CGaugeCtrl m_gaugePressure;
    CGaugeCtrl m_gaugeTemperature;

    BOOL OnInitDialog() override
    {
        // The base class goes first because its initialisation performs the data exchange that
        // attaches the gauges to their windows. The calls below need those windows.
        const BOOL bResult = CTestSkinDialog::OnInitDialog();
        StyleAsTheGasScreen(*this);
        // The background comes first, then the start and end colours of the gradient: here from
        // blue to red. The pressure gauge below has equal ends and so a flat orange bar.
        m_gaugeTemperature.SetColors(RGB(179, 163, 139), 111, 116, 225, 255, 0, 0);
        m_gaugeTemperature.SetRange(0, 5);
        m_gaugeTemperature.SetStep(1);
        // The position comes after the range, so 3 is taken as 3 of 5. The bar then stops short of
        // the right edge, which leaves the background visible for the screenshot test.
        m_gaugeTemperature.SetPos(3);
        m_gaugePressure.SetColors(RGB(179, 163, 139), 231, 162, 43, 231, 162, 43);
        m_gaugePressure.SetRange(0, 1000);
        m_gaugePressure.SetStep(1);
        m_gaugePressure.SetPos(600);
        SetDlgItemText(m_hWnd, 1007, "200");
        SetDlgItemText(m_hWnd, 1010, "37");
        return bResult;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CTestSkinDialog::DoDataExchange(pDX);
        DDX_Control(pDX, 1009, m_gaugePressure);
        DDX_Control(pDX, 1002, m_gaugeTemperature);
    }
};

// The screen's pixels inside the rectangle, as a surface of their own.
plat::Surface Crop(const plat::Surface& screen, const RECT& r)
{
    plat::Surface part(r.right - r.left, r.bottom - r.top, plat::PixelFormat::Xrgb32);
    // Copied row by row, since each surface supplies its own row addresses and the widths differ.
    // There is no clipping: the rectangle must lie wholly on the screen.
    for (int y = 0; y < part.Height(); ++y)
        std::copy_n(screen.Row(r.top + y) + r.left, part.Width(), part.Row(y));
    return part;
}

TEST_F(SkinDialogTest, TheGasScreenDressedByTheSkinMakesAScreenshot)
{
    // Placed beside the test program through /proc/self/exe, so the picture does not depend on the
    // directory the test is started from.
    const std::filesystem::path path =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "skin_dialog_102.png";
    CGasLookDialog dialog;
    dialog.m_onEnd = [&](CTestSkinDialog& d) {
        Settle();
        const RECT rcDialog = ScreenRectOf(d);
        // A fatal assertion here leaves only the callback; the dialog still closes and the checks
        // after DoModal still run.
        ASSERT_TRUE(plat::WriteScreenshot(Crop(display.ScreenPixels(), rcDialog), path.string()));
        std::cout << "screenshot: " << path.string() << '\n';

        const RECT rcPressure = ScreenRectOf(d.Item(1009));
        EXPECT_GT(CountOf(rcPressure, RGB(231, 162, 43)), 0) << "the pressure bar";
        EXPECT_GT(CountOf(rcPressure, RGB(179, 163, 139)), 0) << "and the empty part beyond 600 of 1000";
        const RECT rcTemperature = ScreenRectOf(d.Item(1002));
        EXPECT_GT(CountOf(rcTemperature, RGB(179, 163, 139)), 0) << "the empty part beyond 3 of 5";
        // Read one column in and at half height. The gradient starts at RGB(111, 116, 225) and has
        // hardly moved there, so blue is still above 200 and red below 130.
        const COLORREF crLeft = ScreenAt(rcTemperature.left + 1, (rcTemperature.top + rcTemperature.bottom) / 2);
        EXPECT_GT(GetBValue(crLeft), 200) << "the gradient starts blue at the left edge";
        EXPECT_LT(GetRValue(crLeft), 130);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
