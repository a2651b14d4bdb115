// Small dialog templates built in memory for tests, in "MS Sans Serif" 8.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/user/dialog_template.h"
#include "platform/user/styles.h"

// A visible child control placed in dialog units (left, top, width, height).
inline plat::DialogItemTemplate TemplateItem(std::string className, int id, DWORD style, RECT units,
                                             std::string text = "")
{
    plat::DialogItemTemplate item;
    item.m_strClass = std::move(className);
    item.m_strText = std::move(text);
    item.m_nId = DWORD(id);
    item.m_dwStyle = WS_CHILD | WS_VISIBLE | style;
    item.m_x = short(units.left);
    item.m_y = short(units.top);
    item.m_cx = short(units.right);
    item.m_cy = short(units.bottom);
    return item;
}

// A popup dialog at (left, top) of the given size in dialog units, with the given controls.
inline plat::DialogTemplate TemplateDialog(std::vector<plat::DialogItemTemplate> items, DWORD style, RECT units)
{
    plat::DialogTemplate dialog;
    dialog.m_dwStyle = WS_POPUP | DS_SETFONT | style;
    dialog.m_x = short(units.left);
    dialog.m_y = short(units.top);
    dialog.m_cx = short(units.right);
    dialog.m_cy = short(units.bottom);
    dialog.m_strFontName = "MS Sans Serif";
    dialog.m_nPointSize = 8;
    dialog.m_items = std::move(items);
    return dialog;
}
