#include "platform/afx/dialog.h"

#include "platform/afx/afx_state.h"
#include "platform/controls/button.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/progress.h"
#include "platform/controls/static_control.h"
#include "platform/controls/updown.h"
#include "platform/user/hooks.h"
#include "platform/user/modal_dialog.h"

namespace {

// The classes a dialog template may name without the program loading a
// library first; the rich edit control is not one of them.
void RegisterStandardControls()
{
    RegisterButtonClass();
    RegisterEditClass();
    RegisterStaticClass();
    RegisterProgressClass();
    RegisterUpDownClass();
}

// Attaches a dialog object to its window as the window is created, before
// its first message, for the scope's lifetime. Only the first window made in
// the scope is the dialog's; its controls come after it.
class DialogCreation {
public:
    explicit DialogCreation(CDialog& dialog) : m_previous(Pending()), m_previousHook(Installed())
    {
        Pending() = &dialog;
        Installed() = ::SetWindowsHookEx(WH_CBT, &DialogCreation::Hook, nullptr, 0);
    }
    ~DialogCreation()
    {
        ::UnhookWindowsHookEx(Installed());
        Pending() = m_previous;
        Installed() = m_previousHook;
    }
    DialogCreation(const DialogCreation&) = delete;
    DialogCreation& operator=(const DialogCreation&) = delete;

private:
    static CDialog*& Pending() { return afx::Afx().pendingDialog; }
    static HHOOK& Installed() { return afx::Afx().dialogHook; }
    static LRESULT Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND && Pending()) {
            CDialog* dialog = Pending();
            Pending() = nullptr;
            dialog->SubclassWindow(reinterpret_cast<HWND>(wParam));
        }
        return ::CallNextHookEx(Installed(), code, wParam, lParam);
    }

    CDialog* m_previous;
    HHOOK m_previousHook;
};

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog() = default;

BOOL CDialog::InitModalIndirect(const plat::DialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    m_template = dialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    const std::optional<plat::DialogTemplate> dialogTemplate =
        m_template ? m_template : plat::FindDialogTemplate(m_lpszTemplateName);
    if (!dialogTemplate || m_hWnd)
        return -1;
    RegisterStandardControls();
    plat::ModalOwner owner(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr);
    m_nModalResult = -1;
    // Set before creation, so that an EndDialog during OnInitDialog is not lost.
    m_bContinueModal = TRUE;
    {
        DialogCreation attach(*this);
        ::CreateDialogIndirectParam(nullptr, &*dialogTemplate, owner.Owner(), nullptr, 0);
    }
    if (!m_hWnd) {
        m_bContinueModal = FALSE;
        return -1;
    }
    if (m_bContinueModal) {
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNORMAL);
        RunModalLoop();
    }
    owner.Restore();
    // Hidden first, so that nothing of it is drawn again while it goes.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
    EndModalLoop(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (!m_hWnd || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }
