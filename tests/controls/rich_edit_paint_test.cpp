// The rich edit pane's painting: its background, the documents laid out in
// their fonts, word-wrapped within the client area, and the selection.
#include "tests/controls/rich_edit_fixture.h"

#include "resources/resource.h"

namespace {

TEST_F(RichEditTest, TheCataloguePaneShowsItsDocumentsOnGrey)
{
    const HWND pane = Pane();
    SendMessage(pane, EM_SETBKGNDCOLOR, FALSE, LPARAM(kGrey));
    for (const auto& [id, name] : {std::pair{UINT(IDR_DESCRIPTION_FIRST + 7), "rich_edit_3907.png"},
                                   std::pair{UINT(IDR_OVERVIEW), "rich_edit_overview.png"}}) {
        Stream(pane, Document(id));
        Show();
        Screenshot(name);
    }
}

}  // namespace
