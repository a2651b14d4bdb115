/*
 * Drives the gas simulation from window timers. Each tick moves the particles and invalidates the
 * frame, and the paint then builds the gas region off screen and copies it in one go. The
 * temperature gauge is the only store of the speed level: new particles, the pressure and the
 * arrow handler read it from there. Edits to the count wait out a short timer before the
 * population is rebuilt. Initialisation must set the gas box, the sprite and the gauge before it
 * creates particles, which depend on them.
 */
#include "simulation/gas_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <cstdint>

#include "backdrop/backdrop_wnd.h"
#include "platform/afx/dc.h"
#include "platform/afx/gdiobj.h"
#include "platform/afx/windc.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/updown.h"
#include "platform/user/resources.h"
#include "resources/resource.h"
#include "simulation/particle.h"
#include "skin/color_static.h"

namespace {

constexpr COLORREF kBackColor = 10993099;  // RGB(203, 189, 167), also the gas region's background
constexpr COLORREF kButtonColor = 0x808000;
constexpr COLORREF kTextColor = 0;
constexpr COLORREF kGaugeBack = 9151411;  // RGB(179, 163, 139)

constexpr UINT_PTR kTickTimer = 1;
constexpr UINT_PTR kReportTimer = 2;
constexpr UINT_PTR kCountTimer = 3;
constexpr UINT_PTR kWarnTimer = 4;

constexpr int kMinCount = 20;
constexpr int kMaxCount = 200;
constexpr int kStartLevel = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

CParticle* ParticleAt(CPtrList& list, POSITION& pos) { return static_cast<CParticle*>(list.GetNext(pos)); }

}  // namespace

// pszText must not be null. " 42x" gives 42, "-5" gives -5, and "" gives 0.
int ParseCount(LPCSTR pszText)
{
    const char* p = pszText;
    while (IsBlank(*p))
        ++p;
    const bool bNegative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // Past INT_MAX + 1 more digits change nothing: both signs are already saturated.
    constexpr std::int64_t nCap = std::int64_t(INT_MAX) + 1;
    // Held at 2^31 at most, so n * 10 + 9 fits easily in 64 bits. "2147483648" ends as INT_MAX,
    // and the same digits after a minus sign as INT_MIN.
    std::int64_t n = 0;
    for (; IsDigit(*p); ++p)
        n = std::min(n * 10 + (*p - '0'), nCap);
    return int(std::clamp<std::int64_t>(bNegative ? -n : n, INT_MIN, INT_MAX));
}

BEGIN_MESSAGE_MAP(CGasDialog, CSkinDialog)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_TIMER()
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPEED, OnDeltaposSpeed)
    ON_WM_ERASEBKGND()
    ON_EN_CHANGE(IDC_COUNT, OnChangeCount)
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CGasDialog::CGasDialog(CWnd* pParent)
    : CSkinDialog(IDD_GAS, pParent, kBackColor, kButtonColor, kTextColor), m_particles(10)
{
    m_strHits = "";
    m_strCount = "200";
    m_hIcon = ::LoadIcon(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME));
    m_bmContainer.LoadBitmap(IDB_CONTAINER);
    m_bmPlate.LoadBitmap(IDB_PLATE);
    // Zero means "not running". The ids must be zero before the first data exchange, because
    // OnChangeCount tests m_nCountTimer during it.
    m_nWarnTimer = 0;
    m_nCountTimer = 0;
    m_nReportTimer = 0;
    m_nTickTimer = 0;
}

// A dialog ended from outside (the backdrop's button) never ran OnCancel.
CGasDialog::~CGasDialog() { RebuildParticles(0, TRUE); }

void CGasDialog::DoDataExchange(CDataExchange* pDX)
{
    CSkinDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRESSURE, m_gaugePressure);
    DDX_Control(pDX, IDC_TEMPERATURE, m_gaugeTemperature);
    DDX_Text(pDX, IDC_HITS, m_strHits);
    DDX_Text(pDX, IDC_COUNT, m_strCount);
}

BOOL CGasDialog::OnInitDialog()
{
    // The first exchange puts "200" into the empty count box, which already starts a count check.
    CSkinDialog::OnInitDialog();
    SetWindowText("Tourbelin V:1.00");
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    GetDlgItem(IDC_GAS_FRAME)->GetWindowRect(&m_rcFrame);
    ScreenToClient(&m_rcFrame);
    m_rcGas = m_rcFrame;
    // The gas keeps the lower three fifths of the frame: with a frame 200 high, the top moves down
    // by 2 * 200 / 5 = 80, leaving 120.
    m_rcGas.top += (2 * m_rcGas.Height()) / 5;
    // Particles take their start positions from this box. While it is still empty, they would all
    // start at (0, 0).
    SetGasBox(m_rcGas);
    LoadParticleSprite(IDB_PARTICLE);

    m_nTickTimer = UINT(SetTimer(kTickTimer, 55));
    m_nReportTimer = UINT(SetTimer(kReportTimer, 5000));

    SetLabelStyle(IDC_HEADING, this, RGB(0, 0, 0), TRUE, 14);
    SetLabelStyle(IDC_SPEED_CAPTION, this, RGB(0, 0, 0), FALSE, 12);
    SetLabelStyle(IDC_HITS, this, RGB(0, 0, 0), FALSE, 18);
    SetLabelStyle(IDC_RANGE_WARNING, this, RGB(255, 0, 0), FALSE, 0);

    m_gaugeTemperature.SetColors(kGaugeBack, 111, 116, 225, 255, 0, 0);
    // The upper end is also the highest level the arrows can reach, since OnDeltaposSpeed reads it
    // back.
    m_gaugeTemperature.SetRange(0, 5);
    m_gaugeTemperature.SetStep(1);
    m_gaugeTemperature.SetPos(kStartLevel);

    m_gaugePressure.SetColors(kGaugeBack, 231, 162, 43, 231, 162, 43);
    // Full scale is the largest accepted count at the top level, 200 * 5 = 1000. The start values
    // give 200 * 3 = 600. Changing either limit calls for a new range here.
    m_gaugePressure.SetRange(0, 1000);
    m_gaugePressure.SetStep(1);
    SetPressure(kStartLevel);

    std::srand(unsigned(std::time(nullptr)));
    RebuildParticles(UINT(ParseCount(m_strCount)), FALSE);
    return TRUE;
}

void CGasDialog::OnOK()
{
    const CWnd* pFocus = GetFocus();
    if (pFocus != nullptr && pFocus->m_hWnd == ::GetDlgItem(m_hWnd, IDC_COUNT))
        CheckCount();
}

void CGasDialog::OnCancel()
{
    // The destructor's later call then finds an empty list and does nothing.
    RebuildParticles(0, TRUE);
    CSkinDialog::OnCancel();
}

void CGasDialog::RebuildParticles(UINT count, BOOL bDeleteOld)
{
    // The list holds plain pointers, so particles must be deleted here. With FALSE the new ones
    // join those already present.
    if (bDeleteOld) {
        // Each particle leaves the list before it is deleted, so the list never holds a dangling
        // pointer.
        while (!m_particles.IsEmpty())
            delete static_cast<CParticle*>(m_particles.RemoveTail());
    }
    for (UINT i = 0; i < count; ++i)
        m_particles.AddHead(new CParticle(m_gaugeTemperature.GetPos()));
}

void CGasDialog::OnPaint()
{
    CPaintDC dc(this);
    const int nWidth = m_rcGas.Width();
    const int nHeight = m_rcGas.Height();
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dc);
    CBitmap bmImage;
    bmImage.CreateCompatibleBitmap(&dc, nWidth, nHeight);
    CBitmap* pOldBitmap = dcMem.SelectObject(&bmImage);

    // The image's (0, 0) is the gas region's top-left corner.
    dcMem.FillSolidRect(0, 0, nWidth, nHeight, kBackColor);
    // With m_rcFrame.left at 20 the picture starts at -24 in the image, which is -4 in the client
    // area, the same column OnEraseBkgnd uses.
    m_bmContainer.DrawTransparent(dcMem.GetSafeHdc(), -m_rcFrame.left - 4, -m_rcFrame.top);
    for (POSITION pos = m_particles.GetHeadPosition(); pos != nullptr;)
        ParticleAt(m_particles, pos)->Draw(&dcMem);

    dc.BitBlt(m_rcGas.left, m_rcGas.top, nWidth, nHeight, &dcMem, 0, 0, SRCCOPY);
    // bmImage is destroyed before dcMem, and a bitmap cannot be deleted while it is selected into
    // a context.
    dcMem.SelectObject(pOldBitmap);
}

HCURSOR CGasDialog::OnQueryDragIcon() { return m_hIcon; }

void CGasDialog::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case kTickTimer:
        OnTick();
        break;
    case kReportTimer:
        OnReport();
        break;
    case kCountTimer:
        CheckCount();
        break;
    // kWarnTimer ends up here.
    default:
        HideWarning();
        break;
    }
    CSkinDialog::OnTimer(nIDEvent);
}

void CGasDialog::OnTick()
{
    // Each particle from head to tail collides with the list, then steps.
    TickParticles(&m_particles);
    // No erase: the paint covers the gas region, and erasing would flicker.
    InvalidateRect(&m_rcFrame, FALSE);
}

void CGasDialog::OnReport()
{
    // Reads the boxes first, because the write-back below also covers the count box and would
    // otherwise replace text still being typed with an older value.
    UpdateData(TRUE);
    m_strHits.Format("%d", g_nWallHits);
    UpdateData(FALSE);
    // Starts a new interval, so the figure shown is hits per report and not a running total.
    g_nWallHits = 0;
}

void CGasDialog::CheckCount()
{
    // Window timers repeat, so this one is stopped to act once. When Enter brought the check
    // forward, this also cancels the pending one.
    KillTimer(m_nCountTimer);
    m_nCountTimer = 0;
    UpdateData(TRUE);
    const int n = ParseCount(m_strCount);
    // Both ends are accepted: 20 and 200 rebuild the gas, while 19 and 201 leave the population as
    // it is.
    if (n >= kMinCount && n <= kMaxCount) {
        RebuildParticles(UINT(n), TRUE);
        SetPressure(m_gaugeTemperature.GetPos());
        SelectCount();
    } else if (m_nWarnTimer == 0) {
        GetDlgItem(IDC_RANGE_WARNING)->ShowWindow(SW_SHOW);
        // A non-zero id also marks the warning as visible. Further failed checks meanwhile neither
        // extend it nor select the text.
        m_nWarnTimer = UINT(SetTimer(kWarnTimer, 2000));
        SelectCount();
    }
}

void CGasDialog::HideWarning()
{
    KillTimer(m_nWarnTimer);
    m_nWarnTimer = 0;
    GetDlgItem(IDC_RANGE_WARNING)->ShowWindow(SW_HIDE);
}

void CGasDialog::SelectCount()
{
    CWnd* pCount = GetDlgItem(IDC_COUNT);
    pCount->SetFocus();
    // 0 to -1 selects the whole text, so the next key typed replaces the old count.
    pCount->SendMessage(EM_SETSEL, 0, -1);
    pCount->SendMessage(EM_SCROLLCARET);
}

void CGasDialog::SetPressure(int nLevel)
{
    // In 64 bits: a rejected count far beyond the range must give a full bar, not an overflow.
    const std::int64_t nPressure = std::int64_t(ParseCount(m_strCount)) * nLevel;
    m_gaugePressure.SetPos(int(std::clamp<std::int64_t>(nPressure, INT_MIN, INT_MAX)));
}

void CGasDialog::OnDeltaposSpeed(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* pNMUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    int nLower = 0;
    int nUpper = 0;
    m_gaugeTemperature.GetRange(nLower, nUpper);
    // A negative delta raises the level: at level 3, a delta of -1 gives 4, and the particles get
    // a speed step of +1.
    const int nLevel = m_gaugeTemperature.GetPos() - pNMUpDown->iDelta;
    // The lowest level is 1, although the gauge starts at 0, since particles need a non-zero
    // speed. A refused step only beeps.
    if (nLevel < 1 || nLevel > nUpper) {
        MessageBeep(0xFFFFFFFF);
    } else {
        m_gaugeTemperature.SetPos(nLevel);
        SetPressure(nLevel);
        for (POSITION pos = m_particles.GetHeadPosition(); pos != nullptr;)
            ParticleAt(m_particles, pos)->ChangeSpeed(-pNMUpDown->iDelta, -pNMUpDown->iDelta);
    }
    // The arrows go on with their own change, so they keep proposing one at either end.
    *pResult = 0;
}

BOOL CGasDialog::OnEraseBkgnd(CDC* pDC)
{
    CSkinDialog::OnEraseBkgnd(pDC);
    m_bmContainer.DrawTransparent(pDC, -4, m_rcFrame.top - 10);
    // The plate's bottom edge lies under the gas region's top, so it seems to rest on the gas.
    m_bmPlate.DrawTransparent(pDC, 10, m_rcGas.top - 50);
    return TRUE;
}

void CGasDialog::OnChangeCount()
{
    // Each edit restarts the one-second wait. Typing 150 without pausing is checked once as 150,
    // not first as 1 and 15.
    if (m_nCountTimer != 0)
        KillTimer(m_nCountTimer);
    m_nCountTimer = UINT(SetTimer(kCountTimer, 1000));
}

void CGasDialog::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CSkinDialog::OnActivateApp(bActive, dwThreadID);
    // Losing activation leaves the window order alone, so the program being switched to stays in
    // front.
    if (!bActive)
        return;
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // A dialog run without the program's shell (as in its tests) has no backdrop to raise.
    if (g_pBackdrop != nullptr)
        g_pBackdrop->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
