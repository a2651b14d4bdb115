/*
 * Finds an RTF resource and streams a copy of it into the rich edit control. StreamText keeps the
 * read position in a local state object and passes its address as the cookie; the control then
 * calls StreamCallback for piece after piece. SendMessage returns only when the stream is over, so
 * the copy and the state can live on the stack.
 */
#include "catalogue/rtf_view.h"

#include <cstring>
#include <string>

#include "platform/afx/winapp.h"
#include "platform/user/resources.h"

BEGIN_MESSAGE_MAP(CRtfView, CRichEditCtrl)
END_MESSAGE_MAP()

CRtfView::CRtfView() = default;

CRtfView::~CRtfView() = default;

void CRtfView::LoadFromResource(UINT nID)
{
    const HINSTANCE hInstance = AfxGetResourceHandle();
    const HRSRC hResource = ::FindResource(hInstance, MAKEINTRESOURCE(nID & 0xFFFF), "RTF");
    if (!hResource)
        return;
    const HGLOBAL hData = ::LoadResource(hInstance, hResource);
    const auto* pBytes = static_cast<const char*>(::LockResource(hData));
    const DWORD dwSize = ::SizeofResource(hInstance, hResource);
    // The overview has no NUL of its own: the resource's size ends its text,
    // so the stream gets a terminated copy instead of reading past the data.
    const std::string strText(pBytes, pBytes ? ::strnlen(pBytes, dwSize) : 0);
    StreamText(strText.c_str(), SF_RTF | SFF_PLAINRTF);
    ::UnlockResource(hData);
    ::FreeResource(hData);
}

void CRtfView::StreamText(LPCSTR pszText, UINT nFormat)
{
    RtfStreamState state{pszText, 0};
    EDITSTREAM es{};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&state);
    es.pfnCallback = &CRtfView::StreamCallback;
    SendMessage(EM_STREAMIN, WPARAM(nFormat), reinterpret_cast<LPARAM>(&es));
    Invalidate(TRUE);
}

DWORD CRtfView::StreamCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    auto* pState = reinterpret_cast<RtfStreamState*>(dwCookie);
    const char* pszRest = pState->pszText + pState->nDelivered;
    // Stops at cb bytes or at the NUL: ten bytes with a cb of 4 go out as 4, 4, 2 and then 0.
    const auto n = LONG(::strnlen(pszRest, std::size_t(cb)));
    std::memcpy(pbBuff, pszRest, std::size_t(n));
    *pcb = n;
    pState->nDelivered += n;
    // Zero means no error; another value would abort the stream.
    return 0;
}
