/*
 * Routes WM_TIMER to the test dialog's OnTimer, with CSkinDialog as the base map.
 */
#include "tests/skin/skin_fixture.h"

namespace skin_test {

BEGIN_MESSAGE_MAP(CTestSkinDialog, CSkinDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

}  // namespace skin_test
