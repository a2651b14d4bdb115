/*
 * Supplies the readings that the catalogue tests compare: pixels from the memory display, window
 * texts and resources. DocumentText produces the expected text independently of the catalogue's
 * own view, by streaming the resource bytes through ReadAll into a rich edit control of its own.
 * The fixture's constructor must have run first, since it prepares the rich edit control.
 */
#include "tests/catalogue/catalogue_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/afx/internal/tempmap.h"
#include "platform/afx/richeditctrl.h"
#include "platform/user/resources.h"
#include "resources/resource.h"

std::string CProbedCatalogDialog::PaneText() const { return TextOf(::GetDlgItem(m_hWnd, IDC_DESCRIPTION)); }

POINT CProbedCatalogDialog::InTile(int k, int dx, int dy) const
{
    const RECT rc = ScreenRect(IDC_TILE_FIRST + k - 1);
    return {rc.left + dx, rc.top + dy};
}

CatalogueTest::CatalogueTest() { AfxInitRichEdit(); }

// Runs before the members are destroyed, so the temporary objects go while the session and the
// display still exist.
CatalogueTest::~CatalogueTest() { AfxDeleteTempObjects(); }

// The right and bottom edges are excluded, so an empty rectangle counts 0.
int CatalogueTest::CountOf(const RECT& rc, COLORREF color) const
{
    int nCount = 0;
    for (LONG y = rc.top; y < rc.bottom; ++y)
        for (LONG x = rc.left; x < rc.right; ++x)
            nCount += ScreenAt(int(x), int(y)) == color ? 1 : 0;
    return nCount;
}

// A second picture in the same test needs its own suffix, or it would have the same file name as
// the first.
void CatalogueTest::Screenshot(const std::string& strSuffix) const
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Beside the test program, in the build tree.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_TRUE(display.WriteScreenshot((folder / (std::string(info->name()) + strSuffix + ".png")).string()));
}

void Settle()
{
    MSG msg;
    // The filter leaves timers and input in the queue, so a probe can call this without setting
    // off the next one.
    while (::PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        ::DispatchMessage(&msg);
}

std::string TextOf(HWND hWnd)
{
    // The length leaves out the terminator, hence the size + 1 passed below; the NUL lands on the
    // string's own.
    std::string text(std::size_t(::GetWindowTextLength(hWnd)), '\0');
    ::GetWindowText(hWnd, text.data(), int(text.size() + 1));
    return text;
}

std::string ResourceBytes(UINT nID)
{
    const HRSRC hResource = ::FindResource(nullptr, MAKEINTRESOURCE(nID), "RTF");
    if (!hResource)
        return {};
    const auto* pBytes = static_cast<const char*>(::LockResource(::LoadResource(nullptr, hResource)));
    // The length comes from the resource, not from a terminator, so NULs in the data are kept.
    return std::string(pBytes, ::SizeofResource(nullptr, hResource));
}

namespace {

struct Reading {
    std::string_view rest;
};

// Hands over at most cb bytes per call and drops them from the rest: 10 bytes asked for in fours
// go as 4, 4, 2, then 0, which ends the stream.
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
    // Without a NUL, find returns npos and substr keeps everything. The view points into bytes,
    // which must outlive the streaming.
    Reading reading{std::string_view(bytes).substr(0, bytes.find('\0'))};
    CWnd wndParent;
    wndParent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr);
    CRichEditCtrl edit;
    edit.Create(ES_MULTILINE | ES_READONLY, CRect(0, 0, 400, 300), &wndParent, 1);
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&reading), 0, &ReadAll};
    edit.StreamIn(SF_RTF, es);
    return TextOf(edit.m_hWnd);
}

std::string StringResource(UINT nID)
{
    // Zeroed so that a missing string reads as empty; longer strings are cut to 255 characters.
    char szText[256] = {};
    ::LoadString(nullptr, nID, szText, int(sizeof szText));
    return szText;
}
