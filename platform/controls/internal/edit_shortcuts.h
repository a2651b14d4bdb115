// The keys of the editing commands that the text controls answer alike.
#pragma once

#include "platform/base/types.h"
#include "platform/user/input.h"

namespace plat {

enum class EditShortcut { None, SelectAll, Copy, Cut, Paste };

// Ctrl+A; Ctrl+C or Ctrl+Insert; Ctrl+X or Shift+Delete; Ctrl+V or Shift+Insert.
inline EditShortcut ShortcutOf(UINT key, bool control, bool shift)
{
    switch (key) {
    case VK_DELETE:
        return shift ? EditShortcut::Cut : EditShortcut::None;
    case VK_INSERT:
        return control ? EditShortcut::Copy : shift ? EditShortcut::Paste : EditShortcut::None;
    case 'A':
        return control ? EditShortcut::SelectAll : EditShortcut::None;
    case 'C':
        return control ? EditShortcut::Copy : EditShortcut::None;
    case 'X':
        return control ? EditShortcut::Cut : EditShortcut::None;
    case 'V':
        return control ? EditShortcut::Paste : EditShortcut::None;
    default:
        return EditShortcut::None;
    }
}

}  // namespace plat
