// Drives the whole program on the memory display: steps that wait for a
// screen to be up and act on it, run from a hidden window's timer in the
// modal loop of whichever screen is running.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/afx/dialog.h"
#include "platform/afx/msgmap.h"
#include "platform/afx/wnd.h"
#include "platform/display/memory_display.h"
#include "platform/user/hooks.h"

enum class Screen { Simulation, Catalogue };

// A window's centre on the display's real screen, where a click reaches it.
inline POINT RealCentreOf(const plat::MemoryDisplay& display, HWND hwnd)
{
    RECT rc{};
    ::GetWindowRect(hwnd, &rc);
    const plat::ScreenView& view = display.View();
    return {view.Origin().x + (rc.left + rc.right) / 2 * view.Scale(),
            view.Origin().y + (rc.top + rc.bottom) / 2 * view.Scale()};
}

// Steps run in the modal loop of whichever screen is up, from a hidden
// window's timer: the front step runs once the scripted input before it has
// been played, and stays at the front until it says it is done.
class CScreenScript : public CWnd {
public:
    using Step = std::function<bool()>;

    explicit CScreenScript(plat::MemoryDisplay& display);
    ~CScreenScript() override;

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    // Waits for the screen to be up, then acts on it.
    void On(Screen screen, std::function<void(CDialog&)> action)
    {
        Then([screen, action = std::move(action)] {
            CDialog* const pDialog = Current(screen);
            if (pDialog)
                action(*pDialog);
            return pDialog != nullptr;
        });
    }
    // The screens shown, each once per visit, in order, however briefly.
    const std::vector<Screen>& Visits() const { return m_visits; }
    bool Done() const { return m_steps.empty(); }

    // The screen's dialog if it is the one running, else null.
    static CDialog* Current(Screen screen);

protected:
    void OnTimer(UINT_PTR);

    DECLARE_MESSAGE_MAP()

private:
    // Notes each screen as its window is made: a screen that a burst of input
    // ends at once may never see the script's timer.
    static LRESULT CreationHook(int nCode, WPARAM wParam, LPARAM lParam);

    plat::MemoryDisplay& m_display;
    std::deque<Step> m_steps;
    std::vector<Screen> m_visits;
    HHOOK m_hHook = nullptr;
};

