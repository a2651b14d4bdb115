/*
 * Keeps the creation hooks in one list, newest at the front. RunCreateHooks calls the front
 * procedure alone; an older hook runs only when the one before it passes on through
 * CallNextHookEx, which finds its place in the list by handle.
 */
#include "platform/user/hooks.h"

#include <algorithm>
#include <vector>

#include "platform/user/internal/window_internal.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

// The newest hook first: it is called first and passes on with CallNextHookEx.
std::vector<Hook>& Hooks() { return User().hooks; }

}  // namespace

// A non-zero result refuses the creation.
bool RunCreateHooks(HWND hwnd, CREATESTRUCT& create)
{
    if (Hooks().empty())
        return true;
    // The hook gets a pointer to the caller's own create, so its edits reach the caller.
    CBT_CREATEWND info{&create, nullptr};
    return Hooks().front().proc(HCBT_CREATEWND, WPARAM(reinterpret_cast<UINT_PTR>(hwnd)),
                                reinterpret_cast<LPARAM>(&info)) == 0;
}

}  // namespace plat

using namespace plat;

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD)
{
    UINT_PTR& nextHook = User().nextHook;
    if (idHook != WH_CBT || !proc)
        return nullptr;
    const HHOOK handle = reinterpret_cast<HHOOK>(++nextHook);
    Hooks().insert(Hooks().begin(), Hook{handle, proc});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    const auto found = std::find_if(Hooks().begin(), Hooks().end(), [&](const Hook& h) { return h.handle == hook; });
    if (found == Hooks().end())
        return FALSE;
    Hooks().erase(found);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    auto found = std::find_if(Hooks().begin(), Hooks().end(), [&](const Hook& h) { return h.handle == hook; });
    // The order matters, since end() must not be incremented. The oldest hook and a handle no
    // longer in the list both get 0, which does not refuse the creation.
    if (found == Hooks().end() || ++found == Hooks().end())
        return 0;
    return found->proc(code, wParam, lParam);
}
