// Walking the tree of windows: siblings, children, parents, controls by id.
#include <algorithm>

#include "platform/user/internal/window_object.h"
#include "platform/user/internal/window_state.h"

using namespace plat;

namespace {

const std::vector<HWND>* SiblingsOf(const Window& window)
{
    // Gives the live list itself, not a copy, so it must not be kept across anything that creates,
    // destroys or reorders windows.
    if (const Window* parent = LookupWindow(window.parent))
        return &parent->children;
    return &Windows().topLevels;
}

}  // namespace

HWND GetWindow(HWND hwnd, UINT relation)
{
    const Window* window = LookupWindow(hwnd);
    if (!window)
        return nullptr;
    // Child and owner are answered from the window itself, before the search among its siblings.
    if (relation == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front();
    if (relation == GW_OWNER)
        return window->owner;
    const std::vector<HWND>& siblings = *SiblingsOf(*window);
    const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
    if (siblings.empty() || at == siblings.end())
        return nullptr;
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        // The list runs from top to bottom, so the next window is the one just below. Neither
        // direction wraps round at the ends.
        return at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV:
        return at == siblings.begin() ? nullptr : *(at - 1);
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    // A null handle asks for the topmost of the top-level windows.
    if (!hwnd)
        return Windows().topLevels.empty() ? nullptr : Windows().topLevels.front();
    return GetWindow(hwnd, GW_CHILD);
}

HWND GetParent(HWND hwnd)
{
    const Window* window = LookupWindow(hwnd);
    if (!window)
        return nullptr;
    // For a window without a parent this is its owner, which is null if it has none.
    return window->parent ? window->parent : window->owner;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    const Window* window = LookupWindow(hwnd);
    // Goes up through the parents, so grandchildren count as well. A window is not its own child,
    // and ownership doesn't make one.
    for (; window && window->parent; window = LookupWindow(window->parent))
        if (window->parent == parent)
            return TRUE;
    return FALSE;
}

HWND GetDlgItem(HWND dialog, int id)
{
    const Window* window = LookupWindow(dialog);
    if (!window)
        return nullptr;
    // Looks at direct children only, in z-order, so of two controls with the same id the upper one
    // is found.
    for (HWND child : window->children)
        if (const Window* control = LookupWindow(child); control && int(control->id) == id)
            return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    const Window* window = LookupWindow(hwnd);
    // A window without a parent gives 0, even if an id was stored in it through SetWindowLongPtr.
    return window && window->parent ? int(window->id) : 0;
}
