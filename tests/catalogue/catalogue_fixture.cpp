#include "tests/catalogue/catalogue_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/afx/msgmap.h"
#include "platform/afx/richeditctrl.h"
#include "platform/afx/tempmap.h"
#include "platform/user/resources.h"
#include "resources/resource.h"

namespace {

// Above the tiles' hover timer and anything the dialog may use.
constexpr UINT_PTR kFirstProbe = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CProbedCatalogDialog, CCatalogDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CProbedCatalogDialog::OnInitDialog()
{
    const BOOL bResult = CCatalogDialog::OnInitDialog();
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        SetTimer(kFirstProbe + i, m_actions[i].first);
    return bResult;
}

void CProbedCatalogDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent < kFirstProbe)
        return;
    KillTimer(nIDEvent);
    m_actions[nIDEvent - kFirstProbe].second(*this);
}

std::string CProbedCatalogDialog::PaneText() const
{
    const HWND hPane = ::GetDlgItem(m_hWnd, IDC_DESCRIPTION);
    std::string text(std::size_t(::GetWindowTextLength(hPane)), '\0');
    ::GetWindowText(hPane, text.data(), int(text.size() + 1));
    return text;
}

RECT CProbedCatalogDialog::ScreenRect(int nID) const
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(m_hWnd, nID), &rc);
    return rc;
}

POINT CProbedCatalogDialog::Centre(int nID) const
{
    const RECT rc = ScreenRect(nID);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

POINT CProbedCatalogDialog::InTile(int k, int dx, int dy) const
{
    const RECT rc = ScreenRect(IDC_TILE_FIRST + k - 1);
    return {rc.left + dx, rc.top + dy};
}

CatalogueTest::CatalogueTest() { AfxInitRichEdit(); }

CatalogueTest::~CatalogueTest() { AfxDeleteTempObjects(); }

INT_PTR CatalogueTest::RunUntil(CProbedCatalogDialog& dialog, UINT nEnd)
{
    dialog.At(nEnd, [](CProbedCatalogDialog& d) { d.EndDialog(IDOK); });
    display.EndAt(display.Now() + nEnd + 1000);
    return dialog.DoModal();
}

int CatalogueTest::CountOf(const RECT& rc, COLORREF color) const
{
    int nCount = 0;
    for (LONG y = rc.top; y < rc.bottom; ++y)
        for (LONG x = rc.left; x < rc.right; ++x)
            nCount += ScreenAt(int(x), int(y)) == color ? 1 : 0;
    return nCount;
}

void CatalogueTest::Screenshot(const std::string& strSuffix) const
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Beside the test program, in the build tree.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_TRUE(display.WriteScreenshot((folder / (std::string(info->name()) + strSuffix + ".png")).string()));
}

std::string ResourceBytes(UINT nID)
{
    const HRSRC hResource = ::FindResource(nullptr, MAKEINTRESOURCE(nID), "RTF");
    if (!hResource)
        return {};
    const auto* pBytes = static_cast<const char*>(::LockResource(::LoadResource(nullptr, hResource)));
    return std::string(pBytes, ::SizeofResource(nullptr, hResource));
}

namespace {

struct Reading {
    std::string_view rest;
};

DWORD ReadAll(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    auto& reading = *reinterpret_cast<Reading*>(dwCookie);
    const std::size_t n = std::min(reading.rest.size(), std::size_t(cb));
    std::copy_n(reading.rest.data(), n, pbBuff);
    reading.rest.remove_prefix(n);
    *pcb = LONG(n);
    return 0;
}

}  // namespace

std::string DocumentText(UINT nID)
{
    const std::string bytes = ResourceBytes(nID);
    Reading reading{std::string_view(bytes).substr(0, bytes.find('\0'))};
    CWnd wndParent;
    wndParent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr);
    CRichEditCtrl edit;
    edit.Create(ES_MULTILINE | ES_READONLY, CRect(0, 0, 400, 300), &wndParent, 1);
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&reading), 0, &ReadAll};
    edit.StreamIn(SF_RTF, es);
    std::string text(std::size_t(edit.GetWindowTextLength()), '\0');
    edit.GetWindowText(text.data(), int(text.size() + 1));
    return text;
}
