// The simulation screen's template shown as a plain dialog on the SDL
// display, with the desktop's clipboard, run the way the program runs its
// screens: the application object's InitInstance makes the dialog the main
// window and runs it modally. When the dialog ends it writes where its client
// area and edit box lie, what the edit box holds and what the desktop's
// clipboard holds on standard output, and a screenshot to the path given on
// the command line. Exits 0 when the dialog ended with IDCANCEL.
#include <cstdio>
#include <string>

#include "platform/afx/dialog.h"
#include "platform/afx/winapp.h"
#include "platform/display/sdl_display.h"
#include "platform/session/session.h"
#include "resources/resource.h"

namespace {

plat::SdlDisplay* g_pDisplay = nullptr;
std::string g_strShotPath;
bool g_bShot = false;

void PrintRect(const char* what, const RECT& rect)
{
    std::printf("%s %ld %ld %ld %ld\n", what, long(rect.left), long(rect.top), long(rect.right), long(rect.bottom));
}

class CShotDialog : public CDialog {
public:
    CShotDialog() : CDialog(IDD_GAS) {}

protected:
    // The screen still shows the dialog here, as the user last saw it.
    void OnCancel() override
    {
        CRect rcClient;
        GetClientRect(&rcClient);
        ClientToScreen(&rcClient);
        PrintRect("client", rcClient);
        if (CWnd* pCount = GetDlgItem(IDC_COUNT)) {
            CRect rcCount;
            pCount->GetWindowRect(&rcCount);
            PrintRect("edit", rcCount);
            char szText[64] = "";
            pCount->GetWindowText(szText, int(sizeof szText));
            std::printf("count %s\n", szText);
        }
        std::printf("clipboard %s\n", g_pDisplay->GetClipboardText().c_str());
        std::fflush(stdout);
        g_bShot = g_pDisplay->WriteScreenshot(g_strShotPath);
        CDialog::OnCancel();
    }
};

class CShotApp : public CWinApp {
public:
    INT_PTR m_nResult = -1;

    BOOL InitInstance() override
    {
        CShotDialog dialog;
        m_pMainWnd = &dialog;
        m_nResult = dialog.DoModal();
        return FALSE;
    }
};

CShotApp theApp;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", argv[0]);
        return 2;
    }
    plat::DisplayError error;
    const auto display = plat::SdlDisplay::Open("Tourbelin", {}, error);
    if (!display) {
        std::fprintf(stderr, "xvfb_dialog_program: %s\n", error.message.c_str());
        return 1;
    }
    plat::DisplaySession session{*display};
    g_pDisplay = display.get();
    g_strShotPath = argv[1];
    AfxWinMain();
    if (!g_bShot) {
        std::fprintf(stderr, "xvfb_dialog_program: no screenshot written to %s\n", argv[1]);
        return 1;
    }
    return theApp.m_nResult == IDCANCEL ? 0 : 1;
}
