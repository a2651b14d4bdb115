// The catalogue screen run modally on the memory display: a dialog that also
// runs the test's checks at given virtual times, and a fixture with the
// screen readings the checks use.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalog_dialog.h"
#include "platform/afx/winapp.h"
#include "platform/display/memory_display.h"
#include "platform/user/display_link.h"

// CCatalogDialog with actions at virtual times, counted from its start. The
// actions ride timers of their own, which keep running while a tip is shown.
class CProbedCatalogDialog : public CCatalogDialog {
public:
    using Action = std::function<void(CProbedCatalogDialog&)>;

    void At(UINT nTime, Action action) { m_actions.emplace_back(nTime, std::move(action)); }

    using CCatalogDialog::Tile;
    CRtfView& Pane() { return m_rtfView; }
    CBitmapButton& Retour() { return m_btnRetour; }
    // What the pane shows, as plain text.
    std::string PaneText() const;
    RECT ScreenRect(int nID) const;
    POINT Centre(int nID) const;
    // The screen point inside tile k at (dx, dy) from its top-left corner.
    POINT InTile(int k, int dx, int dy) const;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::pair<UINT, Action>> m_actions;
};

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest();
    ~CatalogueTest() override;

    // Runs the dialog; a probe at nEnd ms ends it with IDOK unless it ended before.
    INT_PTR RunUntil(CProbedCatalogDialog& dialog, UINT nEnd);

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

// The bytes of "RTF" resource nID, empty if there is none.
std::string ResourceBytes(UINT nID);
// The plain text of document nID (up to its first NUL) as a rich edit control reads it.
std::string DocumentText(UINT nID);
