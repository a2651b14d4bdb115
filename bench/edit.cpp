// One keystroke in the count box: the character typed at the end of a text
// of the given length, the control scrolled to its caret and repainted.
#include <benchmark/benchmark.h>

#include <limits>
#include <string>

#include "platform/controls/edit_control.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "platform/user/user.h"

namespace {

void RegisterParentOnce()
{
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "BenchEditParent";
    RegisterClass(&wc);
}

void BM_Keystroke(benchmark::State& state)
{
    plat::MemoryDisplay display{{1920, 1080}};
    display.EndAt(std::numeric_limits<plat::Millis>::max());  // polls never end the run
    plat::DisplaySession session{display};
    RegisterParentOnce();
    RegisterEditClass();
    const HWND parent = CreateWindowEx(0, "BenchEditParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                       nullptr, nullptr, nullptr);
    const HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 274, 189,
                                     57, 19, parent, nullptr, nullptr, nullptr);
    SendMessage(edit, EM_LIMITTEXT, 0, 0);
    SetFocus(edit);
    const std::string text(std::size_t(state.range(0)), '8');
    SetWindowText(edit, text.c_str());
    SendMessage(edit, EM_SETSEL, WPARAM(-1), LPARAM(-1));
    MSG msg;
    for (auto _ : state) {
        SendMessage(edit, WM_CHAR, WPARAM('7'), 0);
        SendMessage(edit, WM_CHAR, WPARAM('\b'), 0);
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    state.SetLabel("type and erase one character, then paint");
}
BENCHMARK(BM_Keystroke)->Arg(3)->Arg(1000)->Arg(30000);

}  // namespace
