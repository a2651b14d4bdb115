// The real program on a memory display, driven by a screen script: what the
// whole-program tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/simulation_app.h"
#include "backdrop/backdrop_wnd.h"
#include "platform/base/handles.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "tests/app/screen_script.h"

inline POINT CentreOf(CWnd& dialog, int nID)
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, nID), &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

inline std::string TextOf(CWnd& dialog, int nID)
{
    char szText[8192] = {};
    ::GetDlgItemText(dialog.m_hWnd, nID, szText, int(sizeof szText));
    return szText;
}

// The real program on a memory display, with a script that acts on its screens.
class ProgramRun {
public:
    // The real screen's size, and the scale the display shows the program at.
    explicit ProgramRun(SIZE screen = {1024, 768}, int nScale = 1) : display{screen, nScale}
    {
        display.EndAt(kGiveUpAt);
    }
    // The program leaves its backdrop object to the end of the process; a
    // test that runs the program again must not leak the one before.
    ~ProgramRun()
    {
        delete g_pBackdrop;
        g_pBackdrop = nullptr;
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Runs the program to its end; the windows it made are all gone then.
    int Run()
    {
        const int nExit = AfxWinMain();
        EXPECT_TRUE(script.Done()) << "the program ended before the script";
        EXPECT_LT(display.Now(), kGiveUpAt) << "the program did not end by itself";
        EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Window), m_nWindowsBefore + 1)
            << "only the script's own window is left";
        return nExit;
    }

    POINT CornerButton() const
    {
        RECT rc{};
        g_pBackdrop->m_btnSwitch.GetWindowRect(&rc);
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    void ClickCorner() { display.Click(CornerButton()); }

    static constexpr plat::Millis kGiveUpAt = 10 * 60 * 1000;

    plat::MemoryDisplay display;
    plat::DisplaySession session{display};
    CSimulationApp app;
    const std::size_t m_nWindowsBefore = plat::LiveHandleCount(plat::HandleKind::Window);
    CScreenScript script{display};
};
