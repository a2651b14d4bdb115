// Modal dialogs: the owner kept out of the way while one runs, and the
// dialog box's own loop.
#include "platform/user/dialog.h"
#include "platform/user/dialog_template.h"
#include "platform/user/internal/window_object.h"
#include "platform/user/modal_dialog.h"

namespace plat {

// A given parent is traced up to its top-level window, which is disabled while the dialog runs. A
// null or dead handle falls through to the search below, which only picks an owner and disables
// nothing.
ModalOwner::ModalOwner(HWND parent)
{
    if (const Window* window = LookupWindow(parent)) {
        m_owner = TopLevelOf(*window).hwnd;
        // An owner that is already disabled, say by an outer modal dialog, is left unmarked, so
        // Restore() does not enable it too early.
        if (IsWindowEnabled(m_owner)) {
            EnableWindow(m_owner, FALSE);
            m_disabled = true;
        }
        return;
    }
    for (HWND top = GetTopWindow(nullptr); top; top = GetWindow(top, GW_HWNDNEXT))
        if (IsWindowVisible(top) && !GetWindow(top, GW_OWNER)) {
            m_owner = top;
            return;
        }
}

void ModalOwner::Restore()
{
    if (m_disabled)
        EnableWindow(m_owner, TRUE);
    // Clearing the mark makes a second call do nothing.
    m_disabled = false;
}

}  // namespace plat

using namespace plat;

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND parent, DLGPROC proc,
                               LPARAM initParam)
{
    if (!dialogTemplate)
        return -1;
    ModalOwner owner(parent);
    const HWND dialog = CreateDialogIndirectParam(instance, dialogTemplate, owner.Owner(), proc, initParam);
    if (!dialog)
        return -1;
    // This stays the result when the window is destroyed without EndDialog, or when a quit request
    // breaks the loop.
    INT_PTR result = -1;
    // EndDialog may already have been called while the dialog was being created; then it is not
    // shown and the loop below does not run.
    if (!DialogEnded(dialog, &result))
        ShowWindow(dialog, SW_SHOWNORMAL);
    MSG msg;
    while (IsWindow(dialog) && !DialogEnded(dialog, &result)) {
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // The quit request is for the loop outside this one.
            PostQuitMessage(int(msg.wParam));
            break;
        }
        // IsDialogMessage dispatches the messages of the dialog and its children itself, so only
        // those of other windows are dispatched here.
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // SetFocus refuses a disabled window, so the owner is enabled before the dialog goes. The
    // result was copied out earlier, because the dialog's state is erased along with its window.
    owner.Restore();
    DestroyWindow(dialog);
    return result;
}

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam)
{
    const std::optional<DialogTemplate> dialogTemplate = FindDialogTemplate(templateName);
    return dialogTemplate ? DialogBoxIndirectParam(instance, &*dialogTemplate, parent, proc, initParam) : -1;
}
