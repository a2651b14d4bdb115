// The controls inside a dialog made by the dialog manager, with the count
// box and captions of the simulation screen: the dialog font, the focus on
// the count box with its text selected, EN_CHANGE for a text the program sets.
#include "platform/user/dialog.h"
#include "platform/user/dialog_template.h"
#include "tests/controls/text_control_fixture.h"

using ControlsInDialog = TextControlTest;

namespace {

// The dialog procedure is a plain function pointer and can capture nothing, so it shares its
// record with the test through this static. The vector outlives a test, which must therefore clear
// it before counting.
std::vector<UINT>& Changes()
{
    static std::vector<UINT> changes;
    return changes;
}

INT_PTR CountDialogProc(HWND, UINT message, WPARAM wParam, LPARAM)
{
    // In WM_COMMAND the low word of wParam is the control's id and the high word its notification
    // code, so what the captions might send is left out.
    if (message == WM_COMMAND && LOWORD(wParam) == 1007)
        Changes().push_back(HIWORD(wParam));
    // TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager, which the focus check
    // below depends on. FALSE leaves other messages to the default handling.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

plat::DialogItemTemplate Item(const char* className, const char* text, DWORD id, DWORD style, short x, short y,
                              short cx, short cy)
{
    plat::DialogItemTemplate item;
    item.m_strClass = className;
    item.m_strText = text;
    item.m_nId = id;
    item.m_dwStyle = style;
    item.m_x = x;
    item.m_y = y;
    item.m_cx = cx;
    item.m_cy = cy;
    return item;
}

}  // namespace

TEST_F(ControlsInDialog, TheCountBoxTakesTheFocusWithItsTextSelected)
{
    Changes().clear();
    plat::DialogTemplate dialog;
    dialog.m_dwStyle = WS_POPUP | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT;
    dialog.m_cx = 250;
    dialog.m_cy = 241;
    dialog.m_strFontName = "MS Sans Serif";
    dialog.m_nPointSize = 8;
    dialog.m_items = {
        Item("EDIT", "200", 1007, 0x50810080, 183, 126, 38, 12),
        Item("STATIC", "Temp\xE9rature du gaz", 1003, 0x50020001, 164, 52, 76, 11),
        Item("STATIC", "Nombre de chocs en 5 s\nsur la surface 'S'", 1011, 0x50020001, 163, 154, 78, 18),
    };
    const HWND hwnd = CreateDialogIndirectParam(nullptr, &dialog, nullptr, &CountDialogProc, 0);
    ASSERT_NE(hwnd, nullptr);
    const HWND count = GetDlgItem(hwnd, 1007);
    EXPECT_EQ(GetFocus(), count);
    EXPECT_EQ(Selection(count), std::make_pair(DWORD(0), DWORD(3)));
    const LRESULT font = SendMessage(hwnd, WM_GETFONT, 0, 0);
    EXPECT_NE(font, 0);
    EXPECT_EQ(SendMessage(count, WM_GETFONT, 0, 0), font);
    EXPECT_EQ(SendMessage(GetDlgItem(hwnd, 1003), WM_GETFONT, 0, 0), font);

    // Drops what came while the dialog was made and took its focus, so that the comparison below
    // sees just the one EN_CHANGE.
    Changes().clear();
    SetDlgItemText(hwnd, 1007, "150");
    EXPECT_EQ(Changes(), std::vector<UINT>{EN_CHANGE});
    // Nothing sets the selection after the new text: "7" goes in at position 0 and gives "7150". A
    // caret at the end would give "1507", a selection of the whole text just "7".
    display.Type("7");
    Play();
    char text[8];
    GetDlgItemText(hwnd, 1007, text, int(sizeof text));
    EXPECT_STREQ(text, "7150") << "a new text puts the caret at the start";
    DestroyWindow(hwnd);
}
