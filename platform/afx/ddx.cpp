/*
 * Moves values between a dialog's controls and its members. Each DDX_ function asks PrepareCtrl
 * for the control and changes nothing when that gives null, so the first failure, kept in the
 * exchange, stops the later calls. Numbers travel as text, through Format one way and ParseInt the
 * other.
 */
#include "platform/afx/ddx.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/afx/wnd.h"

namespace {

CString ControlText(HWND hwnd)
{
    CString text;
    const int length = ::GetWindowTextLength(hwnd);
    ::GetWindowText(hwnd, text.GetBuffer(length), length + 1);
    // Cuts at the NUL, as the reported length may exceed the text copied.
    text.ReleaseBuffer();
    return text;
}

void SetTextIfChanged(HWND hwnd, LPCSTR text)
{
    if (std::strcmp(ControlText(hwnd), text) != 0)
        ::SetWindowText(hwnd, text);
}

// The whole text as a decimal int, white space around it allowed.
bool ParseInt(LPCSTR text, int& value)
{
    char* end = nullptr;
    // strtol does not clear errno on success, so an old ERANGE would reject a good number.
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    // Where long is wider than int, 3000000000 parses and the limits reject it; where it is not,
    // ERANGE does.
    if (end == text || errno == ERANGE || parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    value = int(parsed);
    return true;
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    if (m_bFailed || !m_pDlgWnd)
        return nullptr;
    const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!control)
        Fail();
    return control;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;
    if (const HWND control = pDX->PrepareCtrl(nIDC); control && !rControl.SubclassWindow(control))
        pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ControlText(control);
    else
        SetTextIfChanged(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    const HWND control = pDX->PrepareCtrl(nIDC);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format("%d", value);
        SetTextIfChanged(control, text);
    } else if (!ParseInt(ControlText(control), value)) {
        pDX->Fail();
    }
}
