// CCatalogDialog: the catalogue screen. Fifteen picture tiles present the
// collection's titles; the pane below shows the overview, then the
// description of the last tile clicked. "Retour" switches back to the
// simulation screen.
#pragma once

#include <span>

#include "catalogue/rtf_view.h"
#include "catalogue/title_tile.h"
#include "platform/afx/bitmap_button.h"
#include "platform/base/types.h"
#include "skin/skin_dialog.h"

class CCatalogDialog : public CSkinDialog {
public:
    explicit CCatalogDialog(CWnd* pParent = nullptr);
    ~CCatalogDialog() override;

    // Shows the description of tile k (1 to 15) in the pane.
    void ShowDescription(int k);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnTile1();
    void OnTile2();
    void OnTile3();
    void OnTile4();
    void OnTile5();
    void OnTile6();
    void OnTile7();
    void OnTile8();
    void OnTile9();
    void OnTile10();
    void OnTile11();
    void OnTile12();
    void OnTile13();
    void OnTile14();
    void OnTile15();
    void OnRetour();
    // The default hit test: unlike the other screen, this one is not dragged by its background.
    UINT OnNcHitTest(CPoint point);

    DECLARE_MESSAGE_MAP()

    CRtfView m_rtfView;
    // Tile k is control 3500 + k.
    CTitleTile m_wndTile9;
    CTitleTile m_wndTile7;
    CTitleTile m_wndTile6;
    CTitleTile m_wndTile5;
    CTitleTile m_wndTile4;
    CTitleTile m_wndTile3;
    CTitleTile m_wndTile2;
    CTitleTile m_wndTile15;
    CTitleTile m_wndTile14;
    CTitleTile m_wndTile13;
    CTitleTile m_wndTile12;
    CTitleTile m_wndTile11;
    CTitleTile m_wndTile10;
    CTitleTile m_wndTile1;
    CTitleTile m_wndTile8;
    CBitmapButton m_btnRetour;

    // The tile of number k (1 to 15).
    CTitleTile& Tile(int k);

private:
    struct TileMember {
        CTitleTile CCatalogDialog::*pTile;
        int k;
    };
    // The tiles in declaration order, the order of their binding.
    static std::span<const TileMember> Tiles();
};
