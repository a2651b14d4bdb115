// The catalogue's windows run modally on the memory display: dialogs that
// also run the test's checks at given virtual times, and a fixture with the
// screen readings the checks use.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalog_dialog.h"
#include "platform/afx/dialog.h"
#include "platform/afx/winapp.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"

// Timers from this id on carry a probed dialog's actions.
inline constexpr UINT_PTR kFirstProbe = 100;

// A dialog TDialog with actions at virtual times, counted from its start.
// The actions ride timers of their own, which keep running while a tip's
// loop runs, and may themselves run nested loops.
template <class TDialog, class TSelf>
class CProbed : public TDialog {
public:
    using Action = std::function<void(TSelf&)>;
    using TDialog::TDialog;

    void At(UINT nTime, Action action) { m_actions.emplace_back(nTime, std::move(action)); }

    RECT ScreenRect(int nID) const
    {
        RECT rc{};
        ::GetWindowRect(::GetDlgItem(this->m_hWnd, nID), &rc);
        return rc;
    }
    POINT Centre(int nID) const
    {
        const RECT rc = ScreenRect(nID);
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    RECT WindowRect() const
    {
        RECT rc{};
        ::GetWindowRect(this->m_hWnd, &rc);
        return rc;
    }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL bResult = TDialog::OnInitDialog();
        for (std::size_t i = 0; i < m_actions.size(); ++i)
            this->SetTimer(kFirstProbe + i, m_actions[i].first);
        return bResult;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_TIMER || wParam < kFirstProbe || wParam - kFirstProbe >= m_actions.size())
            return TDialog::WindowProc(message, wParam, lParam);
        this->KillTimer(wParam);
        m_actions[wParam - kFirstProbe].second(static_cast<TSelf&>(*this));
        return 0;
    }

private:
    std::vector<std::pair<UINT, Action>> m_actions;
};

class CProbedCatalogDialog : public CProbed<CCatalogDialog, CProbedCatalogDialog> {
public:
    using CCatalogDialog::Tile;
    CBitmapButton& Retour() { return m_btnRetour; }
    // What the pane shows, as plain text.
    std::string PaneText() const;
    // The screen point inside tile k at (dx, dy) from its top-left corner.
    POINT InTile(int k, int dx, int dy) const;
    // Tile k's tip window, null when no tip is shown.
    HWND TipOf(int k) { return Tile(k).m_wndTip.m_hWnd; }
};

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest();
    ~CatalogueTest() override;

    // Runs the dialog; a probe at nEnd ms ends it with IDOK unless it ended before.
    template <class TDialog>
    INT_PTR RunUntil(TDialog& dialog, UINT nEnd)
    {
        dialog.At(nEnd, [](TDialog& d) { d.EndDialog(IDOK); });
        display.EndAt(display.Now() + nEnd + 1000);
        return dialog.DoModal();
    }

    COLORREF ScreenAt(POINT point) const { return display.ScreenPixels().Color(point.x, point.y); }
    COLORREF ScreenAt(int x, int y) const { return display.ScreenPixels().Color(x, y); }
    // How many screen pixels of the rectangle have that colour.
    int CountOf(const RECT& rc, COLORREF color) const;
    // Writes the screen beside the test program, named after the test.
    void Screenshot(const std::string& strSuffix = "") const;

    plat::MemoryDisplay display{{1024, 768}};
    plat::DisplaySession session{display};
    CWinApp app{"test"};
};

// Lets the window system paint what is invalid, so that the screen shows it.
void Settle();
// A window's text.
std::string TextOf(HWND hWnd);
// The bytes of "RTF" resource nID, empty if there is none.
std::string ResourceBytes(UINT nID);
// The plain text of document nID (up to its first NUL) as a rich edit control reads it.
std::string DocumentText(UINT nID);
// String resource nID, empty if there is none.
std::string StringResource(UINT nID);

// Rectangles in the messages of failed expectations; found by argument lookup beside CRect.
inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}
