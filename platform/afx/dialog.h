// CDialog: a dialog made from a template, run modally with DoModal, with the
// data exchange between its members and its controls.
#pragma once

#include <optional>

#include "platform/afx/ddx.h"
#include "platform/afx/wnd.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_template.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // A dialog made from a template held in memory instead of a resource.
    CDialog();
    BOOL InitModalIndirect(const plat::DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);

    // Creates the dialog, runs it until EndDialog and destroys it; returns the
    // value given to EndDialog, -1 when the dialog cannot be created.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    // FALSE when a control's text could not be read into its member.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Runs the first data exchange; TRUE lets the dialog manager put the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    // The dialog keys of the dialog's windows.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // IDOK (the Enter key): takes the controls' values, then ends with IDOK.
    virtual void OnOK();
    // IDCANCEL (the Escape key): ends with IDCANCEL.
    virtual void OnCancel();

    LPCSTR m_lpszTemplateName = nullptr;
    std::optional<plat::DialogTemplate> m_template;  // set by InitModalIndirect
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    LRESULT HandleInitDialog(WPARAM, LPARAM);
};
