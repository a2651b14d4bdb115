// CWnd's handle maps and the way of a message through the message maps.
#include "platform/afx/wnd.h"

#include <unordered_map>

#include "platform/afx/afx_state.h"
#include "platform/afx/dc.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/afx/internal/wnd_access.h"
#include "platform/afx/winapp.h"

namespace afx {

namespace {

// These entries do not own their objects, unlike the temporary map, which is handed a unique_ptr.
std::unordered_map<HWND, CWnd*>& Permanent() { return Afx().permanentWnds; }

CTempMap<CWnd>& Temporary() { return Afx().temporaryWnds; }

// The message each window procedure is handling, for Default().
MSG& CurrentMessage() { return Afx().currentMessage; }

}  // namespace

CWnd* WndFromHandle(HWND hwnd) { return CWnd::FromHandle(hwnd); }
CDC* DcFromHandle(HDC hdc) { return CDC::FromHandle(hdc); }

// The constructor taking a handle is private, so make_unique could not call it; WndAccess can, as
// a friend.
std::unique_ptr<CWnd> WndAccess::NewTemporary(HWND hwnd) { return std::unique_ptr<CWnd>(new CWnd(hwnd)); }

void WndAccess::SetSuper(CWnd& wnd, WNDPROC proc) { wnd.m_pfnSuper = proc; }

WNDPROC WndAccess::Super(const CWnd& wnd) { return wnd.m_pfnSuper; }

}  // namespace afx

// Neither value is entered in the permanent map, so the destructor has no window to destroy for
// them.
const CWnd CWnd::wndTop{HWND_TOP};
const CWnd CWnd::wndBottom{reinterpret_cast<HWND>(1)};

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    // A temporary wrapper fails this test, so freeing it leaves the window alive. Virtual calls
    // made while the window is being destroyed reach CWnd's own versions, because the derived part
    // of the object is already gone.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        ::DestroyWindow(m_hWnd);
    Detach();
}

// Outside a session no window has an object: a static wrapper's destructor
// may ask after the session has ended.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    afx::AfxState* state = afx::AfxIfAny();
    if (!state)
        return nullptr;
    const auto found = state->permanentWnds.find(hWnd);
    return found == state->permanentWnds.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return nullptr;
    // The permanent object wins over a wrapper. A wrapper made below is found again by later
    // calls, but only until idle time frees it, so callers must not keep the pointer.
    if (CWnd* wnd = FromHandlePermanent(hWnd))
        return wnd;
    if (CWnd* wnd = afx::Temporary().Lookup(hWnd))
        return wnd;
    return afx::Temporary().Add(hWnd, afx::WndAccess::NewTemporary(hWnd));
}

BOOL CWnd::Attach(HWND hWndNew)
{
    // One object holds one window and one window has one permanent object; a second claim on
    // either side is refused. Attach only records the pair and leaves the window's procedure as it
    // was.
    if (m_hWnd || !::IsWindow(hWndNew) || FromHandlePermanent(hWndNew))
        return FALSE;
    m_hWnd = hWndNew;
    afx::Permanent()[hWndNew] = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    const HWND hWnd = m_hWnd;
    // A temporary wrapper letting go must not erase the entry of the window's permanent object.
    if (hWnd && FromHandlePermanent(hWnd) == this)
        afx::Permanent().erase(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    MSG& current = afx::CurrentMessage();
    // Handlers can send further messages, which come back through here. Restoring the outer
    // message afterwards lets Default() in the outer handler still act on the right one.
    const MSG saved = current;
    current = MSG{hWnd, nMsg, wParam, lParam, 0, {}};
    // PostNcDestroy may have deleted pWnd by the time this returns, so the code below works from
    // hWnd and the map alone.
    const LRESULT result = pWnd->WindowProc(nMsg, wParam, lParam);
    current = saved;
    // An object whose WM_NCDESTROY handling did not let go of the window
    // must not keep a handle that is about to die.
    if (nMsg == WM_NCDESTROY)
        if (CWnd* still = CWnd::FromHandlePermanent(hWnd))
            still->Detach();
    return result;
}

LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(wnd, hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // OnWndMsg writes the result only when it returns TRUE; otherwise the default procedure
    // supplies it.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        if (!OnNotify(wParam, lParam, &result))
            return FALSE;
        *pResult = result;
        return TRUE;
    }
    UINT lookup = message;
    // The colour messages share one map entry, WM_CTLCOLOR. The kind of control is passed in
    // through result as an offset: WM_CTLCOLORSTATIC gives 6. The control's own object is asked
    // first.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        if (ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, pResult))
            return TRUE;
        lookup = WM_CTLCOLOR;
        result = LRESULT(message - WM_CTLCOLORMSGBOX);
    } else if (message == WM_DRAWITEM) {
        if (ReflectToChild(::GetDlgItem(m_hWnd, int(wParam)), message, wParam, lParam, pResult))
            return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = afx::FindMessageEntry(GetMessageMap(), lookup, 0, 0);
    // An entry's function can also decline by returning FALSE, and the message then gets default
    // handling.
    if (!entry || !entry->pfn(this, wParam, lParam, &result))
        return FALSE;
    *pResult = result;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT ignored = 0;
    // lParam is the control's window, and zero for menus and accelerators, which have nothing to
    // reflect to. The child's result is dropped because a handled WM_COMMAND answers 0.
    if (lParam && ReflectToChild(reinterpret_cast<HWND>(lParam), WM_COMMAND, wParam, lParam, &ignored))
        return TRUE;
    // The low word is the command ID and the high word the notification code: wParam 0x03000064 is
    // code 0x300 from control 100.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return FALSE;
    if (ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    // The lookup needs both the code and the sender's ID, so one map can tell apart the same
    // notification from different controls.
    const AFX_MSGMAP_ENTRY* entry =
        afx::FindMessageEntry(GetMessageMap(), WM_NOTIFY, header->code, UINT(header->idFrom));
    return entry && entry->pfn(this, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* child = FromHandlePermanent(hWndChild);
    // Only a control with a permanent object gets the message back. The test against this keeps a
    // window from reflecting a message to itself.
    return child && child != this && child->OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window taken over from another class keeps that class's behaviour through its earlier
    // procedure; without one, the system default applies.
    if (m_pfnSuper)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& current = afx::CurrentMessage();
    // Uses the message as it arrived, whatever the handler did with its own arguments. A
    // WM_CTLCOLOR handler therefore defaults to the original message, such as WM_CTLCOLORSTATIC.
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::OnNcDestroy()
{
    // The thread's main window ending ends the thread's message loop.
    if (CWinThread* thread = AfxGetThread(); thread && thread->m_pMainWnd == this) {
        AfxPostQuitMessage(0);
        thread->m_pMainWnd = nullptr;
    }
    // The order matters: Default needs the handle that Detach clears, and PostNcDestroy comes last
    // because it may delete this object.
    Default();
    Detach();
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

namespace {

BOOL ModifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags)
{
    const auto style = DWORD(::GetWindowLong(hwnd, index));
    // Bits are removed before others are added, so a bit in both sets ends up set. Removing
    // 0x00800000 from 0x50800000 gives 0x50000000; doing it again changes nothing and returns
    // FALSE.
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLong(hwnd, index, LONG(changed));
    // The fixed flags hold size, place, z-order and activation, leaving only the effect of the
    // caller's flags.
    if (flags)
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null pWndInsertAfter passes the same handle as wndTop, so the window goes to the top
    // unless nFlags has SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    // The rectangle is converted as two points, its top-left and bottom-right corners; the null
    // window stands for the screen.
    if (lpRect)
        ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    if (lpRect)
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}
