/*
 * Keeps the registered window classes in the user state, keyed by lower-case name. Registration
 * runs the same lookup that window creation uses, so a name differing only in case counts as a
 * duplicate and is refused with 0. A class can be found by name or by the atom its registration
 * returned, and callers share ownership of what they find.
 */
#include "platform/user/internal/window_class.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/user/user_state.h"

namespace plat {

namespace {

std::map<std::string, ClassEntry>& Classes() { return User().classes; }

std::string Key(LPCSTR name)
{
    std::string key(name);
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

}  // namespace

std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name)
{
    if (!name)
        return nullptr;
    // Tested before the name is read as text: an atom travels in the pointer's value and points to
    // no string.
    if (IS_INTRESOURCE(name)) {
        const WORD atom = WORD(reinterpret_cast<UINT_PTR>(name));
        for (const auto& [key, entry] : Classes())
            if (entry.atom == atom)
                return entry.windowClass;
        return nullptr;
    }
    const auto found = Classes().find(Key(name));
    return found == Classes().end() ? nullptr : found->second.windowClass;
}

}  // namespace plat

using namespace plat;

WORD RegisterClass(const WNDCLASS* wndClass)
{
    WORD& nextAtom = User().nextAtom;
    if (!wndClass || !wndClass->lpszClassName || IS_INTRESOURCE(wndClass->lpszClassName) ||
        !wndClass->lpfnWndProc || FindWindowClass(wndClass->lpszClassName))
        return 0;
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = wndClass->lpszClassName;
    windowClass->style = wndClass->style;
    windowClass->proc = wndClass->lpfnWndProc;
    // CreateWindowEx converts this to size_t, where a negative count would become enormous.
    windowClass->wndExtra = std::max(wndClass->cbWndExtra, 0);
    windowClass->instance = wndClass->hInstance;
    windowClass->icon = wndClass->hIcon;
    windowClass->cursor = wndClass->hCursor;
    windowClass->background = wndClass->hbrBackground;
    const WORD atom = nextAtom++;
    Classes()[Key(wndClass->lpszClassName)] = {atom, std::move(windowClass)};
    return atom;
}
