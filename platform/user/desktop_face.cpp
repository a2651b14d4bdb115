// What the desktop shows of the program in its task bar follows the dialog
// that shows, as a window system's own windows carry their caption and icon:
// its text as the title and its icon. A dialog without an icon leaves the
// one shown before.
#include <string>
#include <vector>

#include "platform/base/cp1252.h"
#include "platform/user/dialog.h"
#include "platform/user/display_link.h"
#include "platform/user/icon.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

const Window* ShownDialog()
{
    for (HWND top : Windows().topLevels) {
        const Window* window = LookupWindow(top);
        if (window && !window->destroying && IsShown(*window) && window->windowClass &&
            window->windowClass->name == WC_DIALOG)
            return window;
    }
    return nullptr;
}

void ShowIcon(HICON handle)
{
    const Icon* icon = LookupHandleAs<Icon>(handle);
    if (!icon)
        return;
    std::vector<std::uint32_t> argb;
    argb.reserve(std::size_t(icon->Width()) * std::size_t(icon->Height()));
    for (int y = 0; y < icon->Height(); ++y)
        for (int x = 0; x < icon->Width(); ++x)
            argb.push_back(icon->IsTransparent(x, y) ? 0u : 0xFF000000u | icon->Pixel(x, y));
    CurrentDisplay().SetIcon(icon->Width(), icon->Height(), argb);
}

}  // namespace

void UpdateDesktopFace()
{
    const Window* dialog = ShownDialog();
    if (!dialog)
        return;
    DesktopFace& face = User().desktopFace;
    if (!face.titled || face.title != dialog->text) {
        face.titled = true;
        face.title = dialog->text;
        CurrentDisplay().SetTitle(Cp1252ToUtf8(face.title));
    }
    const HICON icon = dialog->bigIcon ? dialog->bigIcon : dialog->smallIcon;
    if (icon && icon != face.icon) {
        face.icon = icon;
        ShowIcon(icon);
    }
}

}  // namespace plat
