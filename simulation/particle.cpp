#include "simulation/particle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

CRect g_rcBox(0, 0, 0, 0);
CBitmap g_bmParticle;
int g_cxParticle = 0;
int g_cyParticle = 0;
int g_nWallHits = 0;

namespace {

int LibraryRand() { return std::rand(); }

PFNRANDSOURCE g_pfnRandSource = &LibraryRand;

// A component drawn evenly from -nLevel..-1 and 1..nLevel.
int DrawComponent(int nLevel)
{
    int n = 0;
    while (n == 0) {
        n = RandomBelow(2 * nLevel + 1) - nLevel;
    }
    return n;
}

// Shares the two magnitudes' sum at random: this particle gets 1 to S - 2
// (1 when S = 2), its partner the rest; the old signs are discarded. Each sign
// is drawn with one chance in three of one case; which case negates which
// particle is the difference between the two axes.
void ShareAxis(int& rnMine, int& rnPartner, bool bNegateMineOnZero)
{
    const int nSum = std::abs(rnMine) + std::abs(rnPartner);
    rnMine = RandomBelow(nSum - 2) + 1;
    rnPartner = nSum - rnMine;
    if ((RandomBelow(3) == 0) == bNegateMineOnZero) {
        rnMine = -rnMine;
    }
    if ((RandomBelow(3) == 0) != bNegateMineOnZero) {
        rnPartner = -rnPartner;
    }
}

// A resulting magnitude of 0 leaves the component as it was; a negative one
// reverses it.
void ChangeMagnitude(int& rnComponent, int nStep)
{
    if (rnComponent != 0 && RandomBelow(3) != 0) {
        const int nMagnitude = std::abs(rnComponent) + nStep;
        if (nMagnitude != 0) {
            rnComponent = rnComponent < 0 ? -nMagnitude : nMagnitude;
        }
    }
}

// nStart <= n <= nStart + nSize for a size of 0 or more, as one unsigned
// comparison, without overflow.
bool Within(int n, int nStart, int nSize)
{
    return std::uint64_t(std::int64_t(n) - nStart) <= std::uint64_t(nSize);
}

// The place after the particle in the list: null when the particle is the
// tail or not in the list. A particle is in the list at most once, so the
// search runs from both ends at the same time: two independent walks, each
// waiting on its own chain of links, meet in half the time of one.
POSITION PositionAfter(CPtrList* pList, const CParticle* pParticle)
{
    POSITION posFront = pList->GetHeadPosition();
    POSITION posBack = pList->GetTailPosition();
    for (INT_PTR nLeft = pList->GetCount(); nLeft > 0; nLeft -= 2) {
        if (pList->GetNext(posFront) == pParticle) {
            return posFront;
        }
        POSITION posAfter = posBack;
        if (pList->GetPrev(posBack) == pParticle) {
            pList->GetNext(posAfter);
            return posAfter;
        }
    }
    return nullptr;
}

}  // namespace

int RandomBelow(int n)
{
    if (n == 0) {
        n = 1;
    }
    return g_pfnRandSource() % n;
}

void SetRandSource(PFNRANDSOURCE pfnSource)
{
    g_pfnRandSource = pfnSource != nullptr ? pfnSource : &LibraryRand;
}

void SetGasBox(const RECT& rcBox)
{
    g_rcBox = rcBox;
}

void LoadParticleSprite(UINT nIDResource)
{
    g_bmParticle.DeleteObject();
    BITMAP bm{};
    if (g_bmParticle.LoadBitmap(nIDResource)) {
        g_bmParticle.GetBitmap(&bm);
    }
    g_cxParticle = bm.bmWidth;
    g_cyParticle = bm.bmHeight;
}

CParticle::CParticle(int nLevel)
{
    // A level below 1 has no non-zero component to draw; the slowest one is the sound answer.
    nLevel = std::max(nLevel, 1);
    m_ptPos.x = RandomBelow(g_rcBox.Width());
    m_ptPos.y = RandomBelow(g_rcBox.Height());
    m_vx = DrawComponent(nLevel);
    m_vy = DrawComponent(nLevel);
}

CParticle::~CParticle() = default;

void CParticle::Draw(CDC* pDC)
{
    if (g_bmParticle.GetSafeHandle() == nullptr) {
        return;
    }
    CDC dcSprite;
    dcSprite.CreateCompatibleDC(pDC);
    CBitmap* pOldBitmap = dcSprite.SelectObject(&g_bmParticle);
    pDC->BitBlt(m_ptPos.x, m_ptPos.y, g_cxParticle, g_cyParticle, &dcSprite, 0, 0, SRCCOPY);
    dcSprite.SelectObject(pOldBitmap);
    dcSprite.DeleteDC();
}

void CParticle::Collide(CPtrList* pList)
{
    POSITION pos = PositionAfter(pList, this);
    const CPoint pt = m_ptPos;
    const int cx = g_cxParticle;
    const int cy = g_cyParticle;
    while (pos != nullptr) {
        CParticle* pPartner = static_cast<CParticle*>(pList->GetNext(pos));
        // Both axes tested without a branch between them: one branch, almost
        // never taken, keeps this walk at the speed of the list itself.
        const bool bInX = Within(pt.x, pPartner->m_ptPos.x, cx);
        const bool bInY = Within(pt.y, pPartner->m_ptPos.y, cy);
        if (bInX & bInY) {
            ShareAxis(m_vx, pPartner->m_vx, true);
            ShareAxis(m_vy, pPartner->m_vy, false);
            return;
        }
    }
}

void CParticle::ChangeSpeed(int dx, int dy)
{
    ChangeMagnitude(m_vx, dx);
    ChangeMagnitude(m_vy, dy);
}

void CParticle::Step()
{
    const int nRight = g_rcBox.Width() - g_cxParticle / 2;
    const int nBottom = g_rcBox.Height() - g_cyParticle / 2;
    m_ptPos.x += m_vx;
    m_ptPos.y += m_vy;
    // Each wall looks one move ahead. The right and bottom walls take the
    // particle back by the overshoot; the left and top walls mirror it.
    if (m_ptPos.x + m_vx > nRight) {
        m_ptPos.x = nRight - m_vx;
        m_vx = -m_vx;
    }
    if (m_ptPos.y + m_vy > nBottom) {
        m_ptPos.y = nBottom - m_vy;
        m_vy = -m_vy;
    }
    if (m_ptPos.x + m_vx < 0) {
        m_ptPos.x = -(m_ptPos.x + m_vx);
        m_vx = -m_vx;
    }
    if (m_ptPos.y + m_vy < 0) {
        m_ptPos.y = -(m_ptPos.y + m_vy);
        m_vy = -m_vy;
        ++g_nWallHits;
    }
}
