#include "simulation/particle.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

// nStart <= n <= nStart + nSize for a size of 0 or more, without overflow, as
// one comparison of 32-bit values. nStart must lie from the lower end
// L = max(n - nSize, INT_MIN) to n. The differences of all ints from L are
// 2^32 values in a row from INT_MIN - L, so modulo 2^32 they stay distinct:
// 0 to n - L stay themselves and the negative ones land above INT_MAX - L.
// Shifted by 2^31, that unsigned comparison is a signed one, which the vector
// units have. With n and nSize fixed over a walk, L and the limit are worked
// out once.
inline bool Within(int n, int nStart, int nSize)
{
    const std::int64_t nLow = std::max<std::int64_t>(std::int64_t(n) - nSize, INT_MIN);
    const std::uint32_t nLowShifted = std::uint32_t(nLow) + 0x80000000u;
    const int nLimit = int(n - nLow) + INT_MIN + 1;
    return int(std::uint32_t(nStart) - nLowShifted) < nLimit;
}

// Candidates tested at a time: a fixed count with no exit in between is what
// the compilers vectorise at -O2. Above 16, g++ at -O3 does not unroll the
// loop whole first, which would keep it from being vectorised.
constexpr int kBlock = 32;

// The population in list order and the positions it held before the tick.
// Kept from tick to tick so that a tick allocates only when the population
// grew. The last block of a test reads up to kBlock - 1 entries past the
// tail, so the position arrays are that much longer.
struct CTickBuffer {
    std::vector<CParticle*> m_apParticles;
    std::vector<int> m_anX;
    std::vector<int> m_anY;
};

CTickBuffer g_tick;

// Whether a particle at (qx, qy) is a partner of one at (x, y). Both axes
// are tested without a branch between them: one branch, almost never taken,
// keeps a walk at the speed of the list itself.
inline bool Touches(int x, int y, int qx, int qy)
{
    const bool bInX = Within(x, qx, g_cxParticle);
    const bool bInY = Within(y, qy, g_cyParticle);
    return bInX & bInY;
}

// A particle and the partner it found share their speeds, axis by axis.
void ShareSpeeds(CParticle& rParticle, CParticle& rPartner)
{
    ShareAxis(rParticle.m_vx, rPartner.m_vx, true);
    ShareAxis(rParticle.m_vy, rPartner.m_vy, false);
}

// Whether any of the kBlock positions at pnX, pnY is a partner of (x, y).
// Counted rather than or-ed: the vector code then adds the comparisons'
// masks as they come, with no step to turn them into 0 or 1.
inline bool BlockHasPartner(const int* pnX, const int* pnY, int x, int y)
{
    unsigned nFound = 0;
    for (int k = 0; k < kBlock; ++k) {
        nFound += unsigned(Touches(x, y, pnX[k], pnY[k]));
    }
    return nFound != 0;
}

// The index of the first partner after particle i among the first n: what
// CParticle::Collide's walk finds, over the positions of before the tick. An
// index of n or more means none: past the tail lie the entries that pad the
// arrays.
std::size_t FirstPartner(std::size_t i, std::size_t n)
{
    const int* pnX = g_tick.m_anX.data();
    const int* pnY = g_tick.m_anY.data();
    const int x = pnX[i];
    const int y = pnY[i];
    for (std::size_t j = i + 1; j < n; j += kBlock) {
        if (BlockHasPartner(pnX + j, pnY + j, x, y)) {
            while (!Touches(x, y, pnX[j], pnY[j])) {
                ++j;
            }
            return j;
        }
    }
    return n;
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
    while (pos != nullptr) {
        CParticle* pPartner = static_cast<CParticle*>(pList->GetNext(pos));
        if (Touches(m_ptPos.x, m_ptPos.y, pPartner->m_ptPos.x, pPartner->m_ptPos.y)) {
            ShareSpeeds(*this, *pPartner);
            return;
        }
    }
}

void TickParticles(CPtrList* pList)
{
    const std::size_t n = std::size_t(pList->GetCount());
    if (g_tick.m_apParticles.size() < n) {
        g_tick.m_apParticles.resize(n);
        g_tick.m_anX.resize(n + kBlock - 1);
        g_tick.m_anY.resize(n + kBlock - 1);
    }
    std::size_t i = 0;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr; ++i) {
        CParticle* pParticle = static_cast<CParticle*>(pList->GetNext(pos));
        g_tick.m_apParticles[i] = pParticle;
        g_tick.m_anX[i] = pParticle->m_ptPos.x;
        g_tick.m_anY[i] = pParticle->m_ptPos.y;
    }
    for (i = 0; i < n; ++i) {
        CParticle* pParticle = g_tick.m_apParticles[i];
        const std::size_t j = FirstPartner(i, n);
        if (j < n)
            ShareSpeeds(*pParticle, *g_tick.m_apParticles[j]);
        pParticle->Step();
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
