// The simulation screen in front of the program's backdrop: the corner
// button ends it from outside, and it raises itself and the backdrop when
// the program becomes active.
#include <memory>

#include "backdrop/backdrop_wnd.h"
#include "resources/resource.h"
#include "tests/simulation/gas_dialog_fixture.h"

namespace {

class GasDialogOnBackdrop : public GasDialogTest {
protected:
    GasDialogOnBackdrop() { g_pBackdrop = &backdrop; }
    ~GasDialogOnBackdrop() override { g_pBackdrop = nullptr; }

    POINT CornerButton() const
    {
        RECT rc{};
        backdrop.m_btnSwitch.GetWindowRect(&rc);
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    CBackdropWnd backdrop;
};

}  // namespace

// The destructor's deletion of the particles left by this end is watched by
// the leak checker of the sanitizer build.
TEST_F(GasDialogOnBackdrop, TheCornerButtonEndsTheDialogWithSwitchAndLeavesTheParticlesToTheDestructor)
{
    auto pDialog = std::make_unique<CProbedGasDialog>();
    app.m_pMainWnd = pDialog.get();
    pDialog->At(300, [&](CProbedGasDialog&) { display.Click(CornerButton()); });
    display.EndAt(display.Now() + 2000);
    EXPECT_EQ(pDialog->DoModal(), IDSWITCH);
    EXPECT_EQ(pDialog->ParticleCount(), 200) << "ended from outside, without OnCancel";
    pDialog.reset();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(GasDialogOnBackdrop, BecomingActiveRaisesTheDialogAndTheBackdropAboveOtherWindows)
{
    CProbedGasDialog dialog;
    CWnd other;
    HWND hTopBefore = nullptr;
    dialog.At(100, [&](CProbedGasDialog&) {
        other.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr);
        hTopBefore = ::GetTopWindow(nullptr);
        display.LoseFocus().Pause(10).GainFocus();
    });
    dialog.At(200, [&](CProbedGasDialog& d) {
        EXPECT_EQ(hTopBefore, other.m_hWnd);
        EXPECT_EQ(::GetTopWindow(nullptr), d.m_hWnd);
        EXPECT_EQ(::GetWindow(d.m_hWnd, GW_HWNDNEXT), backdrop.m_hWnd);
        EXPECT_EQ(::GetWindow(backdrop.m_hWnd, GW_HWNDNEXT), other.m_hWnd);
    });
    dialog.At(300, [](CProbedGasDialog& d) { d.EndDialog(IDOK); });
    display.EndAt(display.Now() + 1000);
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
