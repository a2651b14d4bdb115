// CGasDialog: the simulation screen. It owns the particle population, moves
// it on a 55 ms tick, paints the gas region through an off-screen image, and
// shows the temperature (the speed level), the pressure (count times level)
// and the hits on the surface S every five seconds.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/geometry.h"
#include "platform/afx/ptrlist.h"
#include "platform/base/types.h"
#include "platform/user/user.h"
#include "simulation/masked_bitmap.h"
#include "skin/gauge_ctrl.h"
#include "skin/skin_dialog.h"

// The number at the start of a count text, read as atoi does (leading white
// space, an optional sign, the digits up to the first other character, 0
// without digits), but saturated to the range of int instead of overflowing,
// so that a count beyond int reads as above any accepted count.
int ParseCount(LPCSTR pszText);

class CGasDialog : public CSkinDialog {
public:
    explicit CGasDialog(CWnd* pParent = nullptr);
    ~CGasDialog() override;

    UINT m_nWarnTimer;
    UINT m_nCountTimer;
    UINT m_nReportTimer;
    UINT m_nTickTimer;
    CMaskedBitmap m_bmContainer;
    CMaskedBitmap m_bmPlate;
    CGaugeCtrl m_gaugePressure;
    CGaugeCtrl m_gaugeTemperature;
    CString m_strHits;
    CString m_strCount;
    CRect m_rcFrame;
    CRect m_rcGas;
    CPtrList m_particles;
    HICON m_hIcon;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The Enter key checks the count at once when the count box has the focus; it never ends the dialog.
    void OnOK() override;
    // Deletes the particles, then ends with IDCANCEL.
    void OnCancel() override;

    // Replaces the population by count new particles at the level the
    // temperature gauge shows, each added at the head.
    void RebuildParticles(UINT count, BOOL bDeleteOld);

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnTimer(UINT_PTR nIDEvent);
    void OnDeltaposSpeed(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnChangeCount();
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);

    DECLARE_MESSAGE_MAP()

private:
    void OnTick();
    void OnReport();
    // Rebuilds the population for a count of 20 to 200, else shows the warning.
    void CheckCount();
    void HideWarning();
    void SelectCount();
    // The count as last read from the box times the level, for the pressure gauge.
    void SetPressure(int nLevel);
};
