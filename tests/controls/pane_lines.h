// Where a rich edit pane shows the lines of its document: the document laid
// out as the pane lays it out, at its text width and in its fonts, and each
// line's place in the client area from the top the control reports for it.
#pragma once

#include <string_view>

#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rich_layout.h"
#include "platform/controls/internal/rich_view.h"
#include "platform/controls/internal/rtf_reader.h"
#include "platform/controls/richedit.h"
#include "platform/user/user.h"

namespace pane_lines {

inline plat::rich::RichLayout LayoutOf(HWND pane, std::string_view rtf)
{
    RECT client;
    GetClientRect(pane, &client);
    plat::rich::RichFonts fonts;
    const int width = int(client.right) - plat::rich::kInsetLeft - plat::rich::kInsetRight;
    return plat::rich::LayOut(plat::rtf::ReadRtf(rtf), fonts, width);
}

// Whether the pane shows the line from its top to its bottom.
inline bool ShowsWhole(HWND pane, const plat::rich::Line& line)
{
    RECT client;
    GetClientRect(pane, &client);
    POINTL top{};
    SendMessage(pane, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&top), LPARAM(line.start));
    return top.y >= 0 && top.y + line.Height() <= client.bottom;
}

}  // namespace pane_lines
