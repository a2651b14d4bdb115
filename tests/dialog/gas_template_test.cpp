// A plain CDialog on the simulation screen's template, with the real
// controls, driven by scripted input on the memory display.
#include "tests/dialog/dialog_fixture.h"

#include "platform/afx/winapp.h"
#include "platform/base/handles.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/static_control.h"
#include "tests/dialog/ticking_dialog.h"

namespace {

constexpr int kCount = 1007;
// Equal to IDCANCEL, so a click on this button ends the dialog with a cancel.
constexpr int kFinish = 2;
constexpr int kFrame = 1000;

class CPlainGasDialog : public CTickingDialog {
public:
    CString m_strCount = "200";
    int m_nChanges = 0;
    int m_nOK = 0;
    CString m_strAtOK;

    // Ticks come every 100 ms, which the tests count on: input scripted at 150 ms falls between
    // the first tick and the second.
    CPlainGasDialog() : CTickingDialog(102) { m_nPeriod = 100; }

    // The screen point at the centre of a control.
    POINT CentreOf(int id) const
    {
        RECT rect{};
        ::GetWindowRect(::GetDlgItem(m_hWnd, id), &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CTickingDialog::DoDataExchange(pDX);
        // One function serves both directions: opening the dialog writes the member into the box,
        // and UpdateData(TRUE) in OnOK reads the box back.
        DDX_Text(pDX, kCount, m_strCount);
    }
    // As the simulation does, Enter reads the count and keeps the dialog open.
    void OnOK() override
    {
        // The base OnOK is not called, since it would end the dialog. The copy keeps the text as
        // it was at Enter, whatever a later exchange reads into m_strCount.
        ++m_nOK;
        UpdateData(TRUE);
        m_strAtOK = m_strCount;
    }
    void OnChangeCount() { ++m_nChanges; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlainGasDialog, CTickingDialog)
    ON_EN_CHANGE(kCount, OnChangeCount)
END_MESSAGE_MAP()

class GasTemplateTest : public DialogTest {
public:
    CWinApp app{"test"};
};

TEST_F(GasTemplateTest, TheDialogOpensCentredWithTheFrameInPlaceAndTheCountSelected)
{
    CPlainGasDialog dialog;
    RECT frame{};
    RECT window{};
    bool focused = false;
    DWORD selection = 0;
    // The window lives only inside DoModal, so its state is copied out at the first tick and
    // compared after the run.
    dialog.m_onTick = [&] {
        frame = ClientRectOf(dialog.m_hWnd, kFrame);
        dialog.GetWindowRect(&window);
        focused = ::GetFocus() == ::GetDlgItem(dialog.m_hWnd, kCount);
        selection = DWORD(::SendMessage(::GetFocus(), EM_GETSEL, 0, 0));
        dialog.EndDialog(IDOK);
    };
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(frame, (RECT{9, 70, 225, 380}));
    // A client area of 375 by 392 plus 3 pixels of frame on each side gives 381 by 398, with its
    // corner at (321, 185).
    EXPECT_EQ(window, (RECT{(1024 - 381) / 2, (768 - 398) / 2, (1024 - 381) / 2 + 381, (768 - 398) / 2 + 398}));
    EXPECT_TRUE(focused);
    EXPECT_EQ(selection, DWORD(MAKELONG(0, 3))) << "\"200\" selected";
    EXPECT_EQ(dialog.m_nChanges, 1) << "the first exchange put \"200\" into the empty box";
}

TEST_F(GasTemplateTest, TypingIntoTheCountBoxNotifiesTheDialogAndTheExchangeReadsIt)
{
    CPlainGasDialog dialog;
    // The "5" replaces the selected "200" and the "0" is appended, two changes on top of the one
    // made by the first exchange.
    display.Pause(150).Type("5").Type("0").Key(VK_RETURN).Pause(100).Key(VK_ESCAPE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nChanges, 3) << "once at the first exchange, once for each character";
    EXPECT_EQ(dialog.m_nOK, 1) << "Enter reaches OnOK, which keeps the dialog open";
    EXPECT_EQ(dialog.m_strAtOK, "50") << "the typed text replaced the selected count";
}

TEST_F(GasTemplateTest, PressingTerminerEndsWithCancel)
{
    CPlainGasDialog dialog;
    dialog.m_onTick = [&] {
        // The click is scripted from inside the tick because CentreOf needs the live window; the
        // test on the count keeps later ticks from adding clicks.
        if (dialog.m_ticks.size() == 1) {
            display.Click(dialog.CentreOf(kFinish));
            display.EndAt(5000);
        }
    };
    display.EndAt(5000);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_ticks.size(), 1u) << "it ended at the click, before the next tick";
}

TEST_F(GasTemplateTest, TabGoesFromTheCountBoxToTerminerAndBack)
{
    CPlainGasDialog dialog;
    std::vector<int> focus;
    // Ticks at 100, 200 and 300 ms sample the focus around the two Tabs, pressed at 150 and 250
    // ms.
    dialog.m_onTick = [&] {
        focus.push_back(::GetDlgCtrlID(::GetFocus()));
        if (dialog.m_ticks.size() == 3)
            dialog.EndDialog(IDOK);
    };
    display.Pause(150).Key(VK_TAB).Pause(100).Key(VK_TAB);
    display.EndAt(1000);
    dialog.DoModal();
    EXPECT_EQ(focus, (std::vector<int>{kCount, kFinish, kCount}));
}

TEST_F(GasTemplateTest, EverythingTheDialogMadeIsGoneWhenItEnds)
{
    const std::size_t handles = plat::LiveHandleCount();
    for (int run = 0; run < 2; ++run) {
        CPlainGasDialog dialog;
        display.Key(VK_ESCAPE);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // The dialog object is still in scope here, so its handles must go as DoModal returns and
        // not in the destructor.
        EXPECT_EQ(plat::LiveHandleCount(), handles) << run;
    }
}

TEST_F(GasTemplateTest, ABitmapStaticShowsItsPictureUntilTheDialogEnds)
{
    RegisterStaticClass();
    plat::DialogItemTemplate tile = Item(3501, SS_BITMAP | SS_CENTERIMAGE, {4, 5, 90, 90}, "", "static");
    // The item names its bitmap by the number in m_nTextOrdinal, not by its text, which stays
    // empty.
    tile.m_nTextOrdinal = 3800;
    const std::size_t bitmaps = plat::LiveHandleCount(plat::HandleKind::Bitmap);
    const HWND dialog = Create(Dialog({tile}, WS_VISIBLE));
    ASSERT_TRUE(dialog);
    const auto picture = reinterpret_cast<HBITMAP>(SendMessage(GetDlgItem(dialog, 3501), STM_GETIMAGE, IMAGE_BITMAP, 0));
    EXPECT_NE(picture, nullptr);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Bitmap), bitmaps + 1);
    DestroyWindow(dialog);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Bitmap), bitmaps) << "the dialog deletes the pictures it loaded";
}

TEST_F(GasTemplateTest, TheCatalogueCannotBeMadeBeforeTheRichEditIsLoaded)
{
    CDialog catalogue(9798);
    // -1 reports a dialog that could not be created, and no button id can be confused with it.
    EXPECT_EQ(catalogue.DoModal(), -1);
}

}  // namespace
