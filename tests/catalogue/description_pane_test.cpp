// The description pane as the catalogue makes it: each of the sixteen
// documents reads there to its end, through the scroll bar when it is
// taller than the pane.
#include <string>

#include "catalogue/catalog_dialog.h"
#include "platform/user/metrics.h"
#include "resources/resource.h"
#include "tests/catalogue/catalogue_fixture.h"
#include "tests/controls/pane_lines.h"

namespace {

// Virtual milliseconds given to each document: shown, looked at, scrolled
// to its end by holding the down arrow, looked at again.
constexpr UINT kPerDocument = 5000;
constexpr UINT kHeld = 3000;

struct Document {
    int k;  // 0: the overview the catalogue opens on; else tile k's description
    bool taller;
};

// "Chute libre", "Ressort" and "Prisme" just overflow the pane with the
// space above their titles.
constexpr Document kDocuments[] = {
    {0, true},   {1, false},  {2, true},   {3, true},   {4, false},  {5, true},
    {6, false},  {7, false},  {8, false},  {9, false},  {10, false}, {11, false},
    {12, false}, {13, false}, {14, false}, {15, false},
};

HWND PaneOf(CProbedCatalogDialog& d) { return ::GetDlgItem(d.m_hWnd, IDC_DESCRIPTION); }

CRect ClientOnScreen(HWND hWnd)
{
    CRect rc;
    ::GetClientRect(hWnd, &rc);
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rc.left));
    ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rc.right));
    return rc;
}

plat::rich::RichLayout LayoutOf(HWND hPane, int k)
{
    const std::string bytes = ResourceBytes(UINT(IDR_OVERVIEW + k));
    return pane_lines::LayoutOf(hPane, std::string_view(bytes).substr(0, bytes.find('\0')));
}

}  // namespace

TEST_F(CatalogueTest, EachDocumentFitsThePaneOrItsBarScrollsToItsLastLineWhole)
{
    CProbedCatalogDialog dialog;
    UINT nStart = 100;
    for (const Document& doc : kDocuments) {
        const int k = doc.k;
        if (k > 0)
            dialog.At(nStart, [this, k](CProbedCatalogDialog& d) { display.Click(d.Centre(IDC_TILE_FIRST + k - 1)); });
        dialog.At(nStart + 100, [this, doc](CProbedCatalogDialog& d) {
            SCOPED_TRACE(testing::Message() << "document " << IDR_OVERVIEW + doc.k);
            Settle();
            const HWND hPane = PaneOf(d);
            const plat::rich::RichLayout layout = LayoutOf(hPane, doc.k);
            ASSERT_EQ(layout.text, d.PaneText());
            EXPECT_EQ(pane_lines::ShowsWhole(hPane, layout.lines.back()), !doc.taller) << "at the top";
            const CRect rcClient = ClientOnScreen(hPane);
            const CRect rcDownArrow(rcClient.right + 2, rcClient.bottom - 15,
                                    rcClient.right + ::GetSystemMetrics(SM_CXVSCROLL) - 2, rcClient.bottom - 2);
            EXPECT_EQ(CountOf(rcDownArrow, RGB(0, 0, 0)) > 10, doc.taller) << "the bar enabled, its arrows black";
            const POINT ptDown = rcDownArrow.CenterPoint();
            display.Press(ptDown).Pause(kHeld).Release(ptDown);
        });
        dialog.At(nStart + 200 + kHeld, [doc](CProbedCatalogDialog& d) {
            SCOPED_TRACE(testing::Message() << "document " << IDR_OVERVIEW + doc.k);
            const HWND hPane = PaneOf(d);
            EXPECT_TRUE(pane_lines::ShowsWhole(hPane, LayoutOf(hPane, doc.k).lines.back())) << "at the end";
            EXPECT_EQ(::SendMessage(hPane, EM_GETFIRSTVISIBLELINE, 0, 0) > 0, doc.taller);
        });
        nStart += kPerDocument;
    }
    EXPECT_EQ(RunUntil(dialog, nStart), IDOK);
}
