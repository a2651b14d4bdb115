// The simulation screen run modally on the memory display: a dialog that
// also runs the test's checks at given virtual times, and a fixture with the
// screen points of its controls and a marking random source.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/winapp.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "simulation/gas_dialog.h"
#include "simulation/particle.h"

// CGasDialog with actions at virtual times, counted from its start. The
// actions ride timers of their own, so the dialog's timers stay untouched.
class CProbedGasDialog : public CGasDialog {
public:
    using Action = std::function<void(CProbedGasDialog&)>;

    void At(UINT nTime, Action action) { m_actions.emplace_back(nTime, std::move(action)); }

    int Level() const { return m_gaugeTemperature.GetPos(); }
    int Pressure() const { return m_gaugePressure.GetPos(); }
    INT_PTR ParticleCount() const { return m_particles.GetCount(); }
    std::vector<CParticle*> Particles();
    bool WarningShown() const;
    std::string ControlText(int nID) const;
    bool CountHasFocus() const;
    // The count box's selection as (start, end).
    std::pair<int, int> CountSelection() const;
    // The screen point at the centre of the control, or of its left or right half.
    POINT Centre(int nID) const;
    POINT LeftArrow() const;
    POINT RightArrow() const;

    int m_nErases = 0;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    RECT ScreenRect(int nID) const;

    std::vector<std::pair<UINT, Action>> m_actions;
};

class GasDialogTest : public ::testing::Test {
public:
    // Every draw of the marking source: with it a new particle lies at
    // (kMark % width, kMark % height) and moves by (+level, +level) whatever
    // the level from 1 to 5, and a speed change always changes both components.
    static constexpr int kMark = 3464;

protected:
    ~GasDialogTest() override { SetRandSource(nullptr); }

    static void Mark();
    static void Unmark();
    // Every particle as the marking source makes them at that level.
    static bool AllMarked(CProbedGasDialog& dialog, int nLevel);

    plat::MemoryDisplay display{{1024, 768}};
    plat::DisplaySession session{display};
    CWinApp app{"test"};
};
