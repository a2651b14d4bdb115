/*
 * Turns a key press into an action on a TextKeyTarget: shortcuts are tried first, then caret
 * movement and Delete. The result tells the caller whether the key was used.
 */
#include "platform/controls/internal/text_keys.h"

#include "platform/controls/internal/edit_shortcuts.h"
#include "platform/user/input.h"

namespace plat {

namespace {

// The high bit means down, which makes the value negative; the toggle bit does not matter.
bool Held(UINT virtualKey) { return GetKeyState(int(virtualKey)) < 0; }

// The start must be set first: the second move then extends the selection from there to the end.
void SelectAll(TextKeyTarget& target)
{
    target.Text().MoveTo(0, false);
    target.MoveCaret(target.Text().Size(), true);
}

}  // namespace

// Ctrl together with Alt does not count as Ctrl, because Windows reports AltGr that way and AltGr
// types characters.
HeldModifiers HeldNow() { return {Held(VK_CONTROL) && !Held(VK_MENU), Held(VK_SHIFT)}; }

bool OnTextKey(TextKeyTarget& target, UINT key, HeldModifiers held)
{
    switch (ShortcutOf(key, held.control, held.shift)) {
    case EditShortcut::SelectAll:
        SelectAll(target);
        return true;
    case EditShortcut::Copy:
        target.Copy();
        return true;
    case EditShortcut::Cut:
        target.Cut();
        return true;
    case EditShortcut::Paste:
        target.Paste();
        return true;
    case EditShortcut::None:
        break;
    }
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        // Without Shift a selection collapses to its side.
        target.MoveCaret(target.Text().StepTarget(key == VK_RIGHT, held.shift, held.control), held.shift);
        return true;
    case VK_HOME:
    case VK_END: {
        const bool end = key == VK_END;
        const std::size_t whole = end ? target.Text().Size() : 0;
        target.MoveCaret(held.control ? whole : target.LineEdge(end), held.shift);
        return true;
    }
    case VK_DELETE:
        target.Erase(true);
        return true;
    default:
        return false;
    }
}

}  // namespace plat
