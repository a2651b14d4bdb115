// Skinned dialogs run modally on the memory display: a dialog that runs a
// check when it starts and another when it ends, after a given virtual time,
// the program's colours, small templates and screen readings.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/afx/internal/tempmap.h"
#include "platform/afx/winapp.h"
#include "platform/controls/button.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/progress.h"
#include "platform/controls/static_control.h"
#include "platform/controls/updown.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "platform/user/dialog_template.h"
#include "platform/user/styles.h"
#include "skin/skin_dialog.h"
#include "tests/dialog/template_builder.h"

namespace skin_test {

inline constexpr COLORREF kBeige = RGB(203, 189, 167);
inline constexpr COLORREF kTeal = RGB(0, 128, 128);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr UINT kGasTemplate = 102;

// A skinned dialog with the program's background and button colours. It calls
// m_onInit after the skin's own start, m_onEnd at m_nRunFor virtual
// milliseconds, and then ends with IDOK.
class CTestSkinDialog : public CSkinDialog {
public:
    using Check = std::function<void(CTestSkinDialog&)>;

    explicit CTestSkinDialog(COLORREF crText = kBlack, UINT nIDTemplate = kGasTemplate)
        : CSkinDialog(nIDTemplate, nullptr, kBeige, kTeal, crText)
    {
    }
    CTestSkinDialog(const plat::DialogTemplate& dialogTemplate, COLORREF crText) : CTestSkinDialog(crText)
    {
        InitModalIndirect(dialogTemplate);
    }

    Check m_onInit;
    Check m_onEnd;
    UINT m_nRunFor = 100;

    HBRUSH BackBrush() const { return m_brBack; }
    HBRUSH ButtonBrush() const { return m_brButton; }
    HWND Item(int nID) const { return ::GetDlgItem(m_hWnd, nID); }

    BOOL OnInitDialog() override
    {
        CSkinDialog::OnInitDialog();
        if (m_onInit)
            m_onInit(*this);
        SetTimer(kEndTimer, m_nRunFor);
        return TRUE;
    }

protected:
    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent != kEndTimer)
            return;
        KillTimer(kEndTimer);
        if (m_onEnd)
            m_onEnd(*this);
        EndDialog(IDOK);
    }

    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kEndTimer = 77;
};

class SkinTest : public ::testing::Test {
protected:
    SkinTest()
    {
        RegisterButtonClass();
        RegisterEditClass();
        RegisterProgressClass();
        RegisterStaticClass();
        RegisterUpDownClass();
        // The dialogs end themselves; the clock goes on to their timers until then.
        display.EndAt(600000);
    }
    ~SkinTest() override { AfxDeleteTempObjects(); }

    // A control of a test template, placed in dialog units.
    static plat::DialogItemTemplate Item(LPCSTR pszClass, int nID, DWORD dwStyle, RECT units, LPCSTR pszText = "")
    {
        return TemplateItem(pszClass, nID, dwStyle, units, pszText);
    }
    // A visible dialog in "MS Sans Serif" 8, centred on the screen, of 200 x 120 dialog units.
    static plat::DialogTemplate Dialog(std::vector<plat::DialogItemTemplate> items)
    {
        return TemplateDialog(std::move(items), WS_VISIBLE | DS_MODALFRAME, {0, 0, 200, 120});
    }

    static RECT ScreenRectOf(HWND hwnd)
    {
        RECT rect{};
        ::GetWindowRect(hwnd, &rect);
        return rect;
    }
    // Lets the window system paint what is invalid and show it on the screen.
    static void Settle()
    {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
            ::DispatchMessage(&msg);
    }
    COLORREF ScreenAt(int x, int y) const { return display.ScreenPixels().Color(x, y); }
    // How many screen pixels of the rectangle pass the test.
    template <class Test>
    int CountWhere(const RECT& r, Test test) const
    {
        int count = 0;
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                count += test(ScreenAt(x, y)) ? 1 : 0;
        return count;
    }
    int CountOf(const RECT& r, COLORREF color) const
    {
        return CountWhere(r, [color](COLORREF pixel) { return pixel == color; });
    }

    CWinApp app{"test"};
    plat::MemoryDisplay display{{800, 600}};
    plat::DisplaySession session{display};
};

}  // namespace skin_test

// Points in the messages of failed expectations; found by argument lookup beside CPoint.
inline void PrintTo(const CPoint& point, std::ostream* os) { *os << "(" << point.x << ", " << point.y << ")"; }
