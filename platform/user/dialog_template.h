// Dialog templates as the dialog manager reads them: the dialog's own fields
// and its controls in template order. Coordinates are dialog units.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace plat {

// What a dialog and each of its controls have alike: styles and placement.
struct WindowTemplate {
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    short m_x = 0;
    short m_y = 0;
    short m_cx = 0;
    short m_cy = 0;
};

struct DialogItemTemplate : WindowTemplate {
    std::string m_strClass;  // as written in the script; class names compare case-insensitively
    std::string m_strText;   // code page 1252; empty when the text is an ordinal
    std::optional<WORD> m_nTextOrdinal;  // a resource number given as the text (a static's bitmap)
    DWORD m_nId = 0;
};

struct DialogTemplate : WindowTemplate {
    std::string m_strTitle;
    std::string m_strFontName;  // empty without DS_SETFONT
    WORD m_nPointSize = 0;
    std::vector<DialogItemTemplate> m_items;
};

// The template in compiled form (see dialog_format.h), or nothing when the
// data is truncated or not a template.
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const BYTE> data);

// The dialog resource with this name (a string or MAKEINTRESOURCE), parsed.
std::optional<DialogTemplate> FindDialogTemplate(LPCSTR name);

}  // namespace plat
