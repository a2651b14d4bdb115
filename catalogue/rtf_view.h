// CRtfView: a rich edit control that shows one of the program's own "RTF"
// documents. Each load replaces the whole contents.
#pragma once

#include "platform/afx/richeditctrl.h"
#include "platform/base/types.h"

// The cookie of one stream: the text and how many of its bytes the control has had.
struct RtfStreamState {
    LPCSTR pszText;
    LONG nDelivered;
};

class CRtfView : public CRichEditCtrl {
public:
    CRtfView();
    ~CRtfView() override;

    // Shows document nID (the low 16 bits); a missing one leaves the contents as they are.
    void LoadFromResource(UINT nID);
    // Replaces the contents with the NUL-terminated text, read in the stream format.
    void StreamText(LPCSTR pszText, UINT nFormat);
    // Hands the control the next piece of the text, at most cb bytes; 0 bytes ends the stream.
    static DWORD StreamCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

protected:
    DECLARE_MESSAGE_MAP()
};
