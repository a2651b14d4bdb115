// The catalogue screen under the real window system on the memory display:
// its opening state, the tiles' clicks, "Retour", the keys and the mouse on
// its background.
#include "catalogue/catalog_dialog.h"

#include "app/screen_switch.h"
#include "platform/user/input.h"
#include "resources/resource.h"
#include "tests/catalogue/catalogue_fixture.h"

TEST_F(CatalogueTest, OpensOnTheOverviewInAGreyPaneOnTheBeigeDialog)
{
    CProbedCatalogDialog dialog;
    dialog.At(50, [&](CProbedCatalogDialog& d) {
        EXPECT_EQ(d.PaneText(), DocumentText(IDR_OVERVIEW));
        Screenshot();
    });
    EXPECT_EQ(RunUntil(dialog, 100), IDOK);
}
