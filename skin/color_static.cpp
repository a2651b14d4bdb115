#include "skin/color_static.h"

#include "platform/user/messages.h"

BEGIN_MESSAGE_MAP(CColorStatic, CStatic)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CColorStatic::CColorStatic() = default;

CColorStatic::~CColorStatic() = default;

void CColorStatic::SetStyle(COLORREF crText, BOOL bBold, int nHeight)
{
    m_crText = crText;
    if (nHeight == 0 && !bBold)
        return;
    CWnd* pParent = GetParent();
    const auto hDialogFont = pParent ? reinterpret_cast<HFONT>(pParent->SendMessage(WM_GETFONT)) : nullptr;
    LOGFONT lf{};
    if (!hDialogFont || ::GetObject(hDialogFont, sizeof lf, &lf) != int(sizeof lf))
        return;
    if (bBold)
        lf.lfWeight = FW_BOLD;
    if (nHeight != 0)
        lf.lfHeight = -nHeight;
    auto pFont = std::make_unique<CFont>();
    if (!pFont->CreateFontIndirect(&lf))
        return;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), TRUE);
    // A font of an earlier styling goes only once the static no longer uses it.
    m_pFont = std::move(pFont);
}

void CColorStatic::OnNcDestroy()
{
    // The control's own procedure sees its last message too and frees what it holds.
    Default();
    Detach();
    m_pFont.reset();
    delete this;
}

void SetLabelStyle(UINT nID, CWnd* pDialog, COLORREF crText, BOOL bBold, int nHeight)
{
    if (!pDialog)
        return;
    if (auto* pStatic = dynamic_cast<CColorStatic*>(pDialog->GetDlgItem(int(nID))))
        pStatic->SetStyle(crText, bBold, nHeight);
}
