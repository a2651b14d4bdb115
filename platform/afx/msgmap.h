// Message maps: each class's static table of the messages it handles, chained
// to its base class's table. A message goes to the first matching entry,
// searching the most derived class first; nothing found means the default
// handling. Each entry holds an adapter that unpacks the message's parameters
// into the handler's arguments and packs its result.
#pragma once

#include "platform/afx/geometry.h"
#include "platform/base/types.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

class CCmdTarget;
class CDC;
class CWnd;

namespace afx {

// Calls the handler; FALSE leaves the message to the default handling.
using Handler = BOOL (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, LRESULT* result);

}  // namespace afx

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;    // notification code of WM_COMMAND and WM_NOTIFY entries
    UINT nID;      // first control or command id
    UINT nLastID;  // last id of the range
    afx::Handler pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;  // ends with an entry whose pfn is null
};

namespace afx {

// The first entry for the message, walking from the map up its base maps.
const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

// The wrapper of a window for a handler's argument, defined with CWnd.
CWnd* WndFromHandle(HWND hwnd);
// The wrapper of a DC for a handler's argument, defined with CDC.
CDC* DcFromHandle(HDC hdc);

template <class>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};

template <auto F>
auto* Self(CCmdTarget* target)
{
    return static_cast<typename MemberOf<decltype(F)>::Class*>(target);
}

inline CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

// void f()
template <auto F>
BOOL Void(CCmdTarget* t, WPARAM, LPARAM, LRESULT*)
{
    (Self<F>(t)->*F)();
    return TRUE;
}
// BOOL OnEraseBkgnd(CDC*)
template <auto F>
BOOL EraseBkgnd(CCmdTarget* t, WPARAM w, LPARAM, LRESULT* r)
{
    *r = (Self<F>(t)->*F)(DcFromHandle(reinterpret_cast<HDC>(w)));
    return TRUE;
}
// void OnTimer(UINT_PTR)
template <auto F>
BOOL Timer(CCmdTarget* t, WPARAM w, LPARAM, LRESULT*)
{
    (Self<F>(t)->*F)(UINT_PTR(w));
    return TRUE;
}
// UINT or LRESULT OnNcHitTest(CPoint); the codes below 0 survive the way back.
template <auto F>
BOOL NcHitTest(CCmdTarget* t, WPARAM, LPARAM l, LRESULT* r)
{
    *r = LRESULT(LONG((Self<F>(t)->*F)(PointOf(l))));
    return TRUE;
}
// void OnActivateApp(BOOL, DWORD)
template <auto F>
BOOL ActivateApp(CCmdTarget* t, WPARAM w, LPARAM l, LRESULT*)
{
    (Self<F>(t)->*F)(BOOL(w), DWORD(l));
    return TRUE;
}
// void f(UINT nFlags, CPoint point)
template <auto F>
BOOL Mouse(CCmdTarget* t, WPARAM w, LPARAM l, LRESULT*)
{
    (Self<F>(t)->*F)(UINT(w), PointOf(l));
    return TRUE;
}
// int OnCreate(LPCREATESTRUCT)
template <auto F>
BOOL Create(CCmdTarget* t, WPARAM, LPARAM l, LRESULT* r)
{
    *r = (Self<F>(t)->*F)(reinterpret_cast<CREATESTRUCT*>(l));
    return TRUE;
}
// HCURSOR OnQueryDragIcon()
template <auto F>
BOOL QueryDragIcon(CCmdTarget* t, WPARAM, LPARAM, LRESULT* r)
{
    *r = reinterpret_cast<LRESULT>((Self<F>(t)->*F)());
    return TRUE;
}
// HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor); wParam and lParam as the
// WM_CTLCOLOR... messages carry them. The kind (CTLCOLOR_...) comes in *r,
// which the brush then replaces.
template <auto F>
BOOL CtlColor(CCmdTarget* t, WPARAM w, LPARAM l, LRESULT* r)
{
    *r = reinterpret_cast<LRESULT>((Self<F>(t)->*F)(DcFromHandle(reinterpret_cast<HDC>(w)),
                                                     WndFromHandle(reinterpret_cast<HWND>(l)), UINT(*r)));
    return TRUE;
}
// LRESULT f(WPARAM, LPARAM)
template <auto F>
BOOL Message(CCmdTarget* t, WPARAM w, LPARAM l, LRESULT* r)
{
    *r = (Self<F>(t)->*F)(w, l);
    return TRUE;
}
// void f(NMHDR*, LRESULT*)
template <auto F>
BOOL Notify(CCmdTarget* t, WPARAM, LPARAM l, LRESULT* r)
{
    (Self<F>(t)->*F)(reinterpret_cast<NMHDR*>(l), r);
    return TRUE;
}

}  // namespace afx

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

// The table lives in a function of the class, so that its entries may name
// the class's protected handlers. A map may have no entries.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        using ThisClass [[maybe_unused]] = theClass;                                  \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                      \
        {0, 0, 0, 0, nullptr}};                                                \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &afx::Void<&ThisClass::OnPaint>},
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, &afx::EraseBkgnd<&ThisClass::OnEraseBkgnd>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &afx::Timer<&ThisClass::OnTimer>},
#define ON_WM_NCHITTEST() {WM_NCHITTEST, 0, 0, 0, &afx::NcHitTest<&ThisClass::OnNcHitTest>},
#define ON_WM_ACTIVATEAPP() {WM_ACTIVATEAPP, 0, 0, 0, &afx::ActivateApp<&ThisClass::OnActivateApp>},
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &afx::Create<&ThisClass::OnCreate>},
#define ON_WM_NCDESTROY() {WM_NCDESTROY, 0, 0, 0, &afx::Void<&ThisClass::OnNcDestroy>},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, &afx::Mouse<&ThisClass::OnMouseMove>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &afx::Mouse<&ThisClass::OnLButtonDown>},
#define ON_WM_QUERYDRAGICON() {WM_QUERYDRAGICON, 0, 0, 0, &afx::QueryDragIcon<&ThisClass::OnQueryDragIcon>},
#define ON_WM_CTLCOLOR() {WM_CTLCOLOR, 0, 0, 0, &afx::CtlColor<&ThisClass::OnCtlColor>},
#define ON_MESSAGE(message, memberFxn) {message, 0, 0, 0, &afx::Message<&ThisClass::memberFxn>},
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, UINT(id), UINT(id), &afx::Void<&ThisClass::memberFxn>},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, UINT(code), UINT(id), UINT(id), &afx::Void<&ThisClass::memberFxn>},
#define ON_NOTIFY(code, id, memberFxn) {WM_NOTIFY, UINT(code), UINT(id), UINT(id), &afx::Notify<&ThisClass::memberFxn>},
// Notification codes: BN_CLICKED 0, STN_CLICKED 0, EN_CHANGE 0x0300.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(0x0300, id, memberFxn)
