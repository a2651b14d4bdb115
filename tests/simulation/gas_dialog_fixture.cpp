/*
 * Runs scripted checks inside the modal dialog's own message loop: actions queued before DoModal
 * become timers once the dialog exists, and each timer message calls its action with the live
 * dialog. The reading methods take the particle list or look up control windows by ID, and turn
 * control rectangles into screen points for simulated clicks. Mark and Unmark switch the shared
 * random source, so that AllMarked can recognise a population made while it was marked.
 */
#include "tests/simulation/gas_dialog_fixture.h"

#include <algorithm>

#include "platform/afx/msgmap.h"
#include "platform/controls/edit_control.h"
#include "resources/resource.h"

namespace {

// Above the dialog's own timers 1 to 4.
constexpr UINT_PTR kFirstProbe = 100;

int MarkDraw() { return GasDialogTest::kMark; }

}  // namespace

BEGIN_MESSAGE_MAP(CProbedGasDialog, CGasDialog)
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CProbedGasDialog::OnInitDialog()
{
    const BOOL bResult = CGasDialog::OnInitDialog();
    // The timer ID carries the index: the third action gets 102, and OnTimer takes 100 off again.
    // An action added after this loop gets no timer.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        SetTimer(kFirstProbe + i, m_actions[i].first);
    return bResult;
}

void CProbedGasDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent < kFirstProbe) {
        CGasDialog::OnTimer(nIDEvent);
        return;
    }
    // A timer repeats until it is killed, and each action is to run once.
    KillTimer(nIDEvent);
    m_actions[nIDEvent - kFirstProbe].second(*this);
}

BOOL CProbedGasDialog::OnEraseBkgnd(CDC* pDC)
{
    ++m_nErases;
    return CGasDialog::OnEraseBkgnd(pDC);
}

std::vector<CParticle*> CProbedGasDialog::Particles()
{
    std::vector<CParticle*> particles;
    for (POSITION pos = m_particles.GetHeadPosition(); pos != nullptr;)
        particles.push_back(static_cast<CParticle*>(m_particles.GetNext(pos)));
    return particles;
}

bool CProbedGasDialog::WarningShown() const { return ::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_RANGE_WARNING)); }

std::string CProbedGasDialog::ControlText(int nID) const
{
    char szText[64] = {};
    ::GetWindowText(::GetDlgItem(m_hWnd, nID), szText, int(sizeof szText));
    return szText;
}

bool CProbedGasDialog::CountHasFocus() const { return ::GetFocus() == ::GetDlgItem(m_hWnd, IDC_COUNT); }

std::pair<int, int> CProbedGasDialog::CountSelection() const
{
    const auto dwSel = DWORD(::SendMessage(::GetDlgItem(m_hWnd, IDC_COUNT), EM_GETSEL, 0, 0));
    return {LOWORD(dwSel), HIWORD(dwSel)};
}

RECT CProbedGasDialog::ScreenRect(int nID) const
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(m_hWnd, nID), &rc);
    return rc;
}

POINT CProbedGasDialog::Centre(int nID) const
{
    const RECT rc = ScreenRect(nID);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

POINT CProbedGasDialog::LeftArrow() const
{
    const RECT rc = ScreenRect(IDC_SPEED);
    // A quarter of the width is the middle of the left half: 110 for a control from 100 to 140.
    return {rc.left + (rc.right - rc.left) / 4, (rc.top + rc.bottom) / 2};
}

POINT CProbedGasDialog::RightArrow() const
{
    const RECT rc = ScreenRect(IDC_SPEED);
    return {rc.right - (rc.right - rc.left) / 4, (rc.top + rc.bottom) / 2};
}

void GasDialogTest::Mark() { SetRandSource(&MarkDraw); }

void GasDialogTest::Unmark() { SetRandSource(nullptr); }

bool GasDialogTest::AllMarked(CProbedGasDialog& dialog, int nLevel)
{
    const int xMark = kMark % g_rcBox.Width();
    const int yMark = kMark % g_rcBox.Height();
    const std::vector<CParticle*> particles = dialog.Particles();
    // all_of is true for an empty range, so an empty population is ruled out first.
    return !particles.empty() && std::all_of(particles.begin(), particles.end(), [&](const CParticle* p) {
        return p->m_ptPos.x == xMark && p->m_ptPos.y == yMark && p->m_vx == nLevel && p->m_vy == nLevel;
    });
}
