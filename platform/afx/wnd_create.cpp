// Creating windows for CWnd objects and taking over existing ones.
#include <cstdio>
#include <set>
#include <string>

#include "platform/afx/afx_state.h"
#include "platform/afx/internal/wnd_access.h"
#include "platform/afx/wnd.h"

namespace {

// The object whose window is about to be created. It sits in the shared state because a hook
// procedure has no parameter to receive it through; null means no creation is waiting.
CWnd*& Creating() { return afx::Afx().creating; }

HHOOK& CreationHook() { return afx::Afx().creationHook; }

// Routes the window's messages to its object from now on.
void TakeOver(CWnd& wnd, HWND hwnd)
{
    const auto previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A window already routed to AfxWndProc records nothing: stored as its own super, AfxWndProc
    // would be put straight back by UnsubclassWindow.
    if (previous != &AfxWndProc)
        afx::WndAccess::SetSuper(wnd, previous);
}

LRESULT CreationHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && Creating()) {
        CWnd* wnd = Creating();
        // Cleared before any other call, so a further window created while this one is being set
        // up is not attached to the same object.
        Creating() = nullptr;
        const HWND hwnd = reinterpret_cast<HWND>(wParam);
        if (wnd->Attach(hwnd)) {
            wnd->PreSubclassWindow();
            TakeOver(*wnd, hwnd);
        }
    }
    return ::CallNextHookEx(CreationHook(), code, wParam, lParam);
}

// Hooks the creation of one window for an object, for the scope's lifetime.
class CreationScope {
public:
    explicit CreationScope(CWnd* wnd) : m_previous(Creating())
    {
        Creating() = wnd;
        // The hook outlives the scope and later scopes reuse it. While no object waits, it only
        // passes calls on.
        if (!CreationHook())
            CreationHook() = ::SetWindowsHookEx(WH_CBT, &CreationHookProc, nullptr, 0);
    }
    // Also matters when creation fails before the hook runs: a pointer left behind would claim the
    // next unrelated window.
    ~CreationScope() { Creating() = m_previous; }
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

private:
    CWnd* m_previous;
};

}  // namespace

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd)
        return FALSE;
    // The fields run almost opposite to the parameters: height comes before width, and y before x.
    CREATESTRUCT cs{lpParam,       nullptr, nIDorHMenu, hWndParent, nHeight, nWidth, y, x, LONG(dwStyle),
                    lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        // No window will exist to trigger this call later. An override may delete the object here,
        // so no member is touched afterwards.
        PostNcDestroy();
        return FALSE;
    }
    HWND created = nullptr;
    {
        CreationScope scope(this);
        created = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx,
                                   cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    // A window alone is not enough: the hook must also have attached it to this object.
    return created && created == m_hWnd ? TRUE : FALSE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, LPVOID lpParam)
{
    // The rectangle's edges become a size: left 10 and right 110 give a width of 100. A child's ID
    // travels in the menu argument.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    TakeOver(*this, hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    return pParent ? SubclassWindow(::GetDlgItem(pParent->m_hWnd, int(nID))) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd)
        return nullptr;
    const WNDPROC super = afx::WndAccess::Super(*this);
    ::SetWindowLongPtr(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(super ? super : &::DefWindowProc));
    // TakeOver does not always set a super, so an old one left here could be restored to a
    // different window.
    afx::WndAccess::SetSuper(*this, nullptr);
    return Detach();
}

// Equal arguments produce the same name, so a class is registered once. The returned pointer stays
// valid while the name is in the set, because set nodes do not move.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    std::set<std::string>& names = afx::Afx().classNames;
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                  static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    const auto [entry, added] = names.insert(name);
    if (added) {
        // The procedure is the default one: the creation hook puts AfxWndProc in front of it.
        WNDCLASS wc{nClassStyle, &::DefWindowProc, 0, 0, nullptr, hIcon, hCursor, hbrBackground, nullptr,
                    entry->c_str()};
        ::RegisterClass(&wc);
    }
    return entry->c_str();
}
