#include "skin/skin_dialog.h"

#include <strings.h>

#include <memory>

#include "platform/afx/dc.h"
#include "platform/user/styles.h"
#include "skin/color_static.h"
#include "skin/raised_button.h"
#include "skin/skin_messages.h"

namespace {

// The id the dialog manager gives a control declared without one.
constexpr int kNoControlId = 0xFFFF;
// BS_OWNERDRAW's bits: a button with none of them set is a plain push button
// (or a radio button, which keeps its own look).
constexpr DWORD kOwnerDrawBits = BS_OWNERDRAW;

bool IsClass(const CWnd* pWnd, const char* pszClass)
{
    char szName[16];
    return ::GetClassName(pWnd->m_hWnd, szName, int(sizeof szName)) > 0 && strcasecmp(szName, pszClass) == 0;
}

// Left, centred or right-aligned text with an id; a flag in the low byte
// (SS_NOPREFIX) or another kind (SS_BITMAP) is not a caption.
bool IsCaptionStyle(DWORD dwStyle, int nID) { return (dwStyle & 0xFF) < 3 && nID != kNoControlId; }

bool IsPlainButton(const CWnd* pChild)
{
    const DWORD dwStyle = pChild->GetStyle();
    return IsClass(pChild, "button") && (dwStyle & kOwnerDrawBits) == 0 &&
           (dwStyle & BS_TYPEMASK) != BS_RADIOBUTTON;
}

bool IsCaptionStatic(const CWnd* pChild)
{
    return IsClass(pChild, "static") && IsCaptionStyle(pChild->GetStyle(), pChild->GetDlgCtrlID());
}

}  // namespace

BEGIN_MESSAGE_MAP(CSkinDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_GETBACKCOLOR, OnGetBackColor)
END_MESSAGE_MAP()

CSkinDialog::CSkinDialog(UINT nIDTemplate, CWnd* pParentWnd, COLORREF crBack, COLORREF crButton, COLORREF crText)
    : CDialog(nIDTemplate, pParentWnd), m_crText(crText), m_crButton(crButton), m_crBack(crBack)
{
    m_brBack.CreateSolidBrush(crBack);
    m_brButton.CreateSolidBrush(crButton);
}

CSkinDialog::~CSkinDialog() = default;

void CSkinDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CSkinDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (IsPlainButton(pChild))
            ConvertButton(pChild);
        else if (IsCaptionStatic(pChild))
            ConvertStatic(pChild);
    }
    return TRUE;
}

// A control that has an object already (the derived dialog's, or an earlier
// one on the same id) keeps it, and keeps its style.
void CSkinDialog::ConvertButton(CWnd* pChild)
{
    pChild->ModifyStyle(0, BS_OWNERDRAW);
    auto pButton = std::make_unique<CRaisedButton>(TRUE);
    if (pButton->SubclassDlgItem(UINT(pChild->GetDlgCtrlID()), this))
        static_cast<void>(pButton.release());  // the window owns it now
    else
        pChild->ModifyStyle(BS_OWNERDRAW, 0);
}

void CSkinDialog::ConvertStatic(CWnd* pChild)
{
    auto pStatic = std::make_unique<CColorStatic>();
    if (!pStatic->SubclassDlgItem(UINT(pChild->GetDlgCtrlID()), this))
        return;
    pStatic->m_crBack = m_crBack;
    pStatic->m_crText = m_crText;
    static_cast<void>(pStatic.release());  // the window owns it now
}

HBRUSH CSkinDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const DWORD dwStyle = pWnd ? pWnd->GetStyle() : 0;
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->SetTextColor(m_crText);
    pDC->SetBkMode(TRANSPARENT);
    if (nCtlColor == CTLCOLOR_STATIC && pWnd && IsCaptionStyle(dwStyle, pWnd->GetDlgCtrlID())) {
        COLORREF crBack = m_crBack;
        if (IsClass(pWnd, "static")) {
            // A static made after the walk has no colours of its own: it takes the dialog's.
            if (const auto* pStatic = dynamic_cast<const CColorStatic*>(pWnd)) {
                pDC->SetTextColor(pStatic->m_crText);
                if (dwStyle & SS_NOTIFY)
                    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
                crBack = pStatic->m_crBack;
            }
        } else {
            pDC->SetTextColor(RGB(0, 0, 0));
        }
        pDC->SetBkColor(crBack);
        pDC->SetBkMode(TRANSPARENT);
        return m_brBack;
    }
    if (nCtlColor == CTLCOLOR_EDIT) {
        pDC->SetBkColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    }
    if (nCtlColor == CTLCOLOR_BTN) {
        pDC->SetTextColor(m_crText);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetBkColor(m_crButton);
        return m_brButton;
    }
    pDC->SetBkColor(m_crBack);
    return m_brBack;
}

BOOL CSkinDialog::OnEraseBkgnd(CDC* pDC) { return CDialog::OnEraseBkgnd(pDC); }

UINT CSkinDialog::OnNcHitTest(CPoint) { return UINT(HTCAPTION); }

LRESULT CSkinDialog::OnGetBackColor(WPARAM, LPARAM) { return LRESULT(m_crBack); }
