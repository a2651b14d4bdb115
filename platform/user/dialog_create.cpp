// Dialogs made from templates: the dialog font and its base units, the
// dialog's frame and place, its controls in template order, WM_INITDIALOG.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "platform/base/muldiv.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/screen_dpi.h"
#include "platform/gdi/text.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_template.h"
#include "platform/user/input.h"
#include "platform/user/internal/dialog_state.h"
#include "platform/user/internal/window_class.h"
#include "platform/user/metrics.h"
#include "platform/user/modal_dialog.h"
#include "platform/user/paint.h"
#include "platform/user/resources.h"

namespace plat {

namespace {

// Control messages the dialog manager sends: a static's picture, an edit's selection.
constexpr UINT kStaticSetImage = 0x0172;  // STM_SETIMAGE
constexpr WPARAM kImageBitmap = 0;        // IMAGE_BITMAP
constexpr UINT kEditSetSel = 0x00B1;      // EM_SETSEL

constexpr int kPointsPerInch = 72;

void RegisterDialogClass()
{
    // Runs for every dialog, but only the first one finds the class missing and registers it.
    if (FindWindowClass(WC_DIALOG))
        return;
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &DefDlgProc;
    // Reserves the extra bytes that hold the dialog procedure at DWLP_DLGPROC.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = WC_DIALOG;
    RegisterClass(&wc);
}

// Null when the template names no font; the dialog then uses the system font, which it does not
// own.
OwnedGdi<HFONT> TemplateFont(const DialogTemplate& dialog)
{
    if (!(dialog.m_dwStyle & DS_SETFONT) || dialog.m_strFontName.empty())
        return nullptr;
    LOGFONT logFont{};
    // A negative height asks for the character height without internal leading. At 96 dots per
    // inch, 8 points would give -11.
    logFont.lfHeight = -MulDiv(dialog.m_nPointSize, kScreenDpi, kPointsPerInch);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    // A longer name is cut so that the last byte of the zeroed lfFaceName stays as its terminator.
    const std::size_t length = std::min(dialog.m_strFontName.size(), std::size_t(LF_FACESIZE - 1));
    std::memcpy(logFont.lfFaceName, dialog.m_strFontName.data(), length);
    return OwnedGdi<HFONT>(CreateFontIndirect(&logFont));
}

// The font's average character width and cell height: for the faces the
// program names, the drawing layer gives those of the face asked for
// ("MS Sans Serif" 8 pt: 6 x 13) whatever face fontconfig found to draw it,
// so the layout never depends on the fonts installed.
SIZE BaseUnits(HFONT font)
{
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRIC metrics{};
    const BOOL measured = GetTextMetrics(screen, &metrics);
    // The font must be out of the device context before the context is released, because the
    // caller goes on to own and later delete it.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    if (!measured || metrics.tmAveCharWidth <= 0 || metrics.tmHeight <= 0)
        return {4, 8};
    return {metrics.tmAveCharWidth, metrics.tmHeight};
}

RECT ToPixels(const WindowTemplate& item, SIZE units)
{
    // Converts the edges rather than the size, so two controls that touch in the template still
    // touch after rounding.
    return DialogUnitsToPixels({item.m_x, item.m_y, item.m_x + item.m_cx, item.m_y + item.m_cy}, units);
}

// The dialog's window rectangle: its client area from the template, grown by
// its frame; a top-level dialog placed at (0, 0) is centred on the work area,
// another one is placed from its owner's client area.
RECT DialogWindowRect(const DialogTemplate& dialog, DWORD style, DWORD exStyle, SIZE units, HWND parent)
{
    const RECT client = ToPixels(dialog, units);
    RECT frame{0, 0, client.right - client.left, client.bottom - client.top};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    // AdjustWindowRectEx moves the frame's left and top below zero, so adding them shifts the
    // window outwards and leaves the client area where the template puts it. A 200 pixel client
    // with 3 pixel borders gives -3 to 203, a width of 206.
    POINT place{client.left + frame.left, client.top + frame.top};
    // A child dialog keeps this place as it is, since child windows are positioned in their
    // parent's client coordinates.
    if (!(style & WS_CHILD)) {
        if (dialog.m_x == 0 && dialog.m_y == 0) {
            RECT area{};
            SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
            place = {area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
        } else if (parent) {
            ClientToScreen(parent, &place);
        }
    }
    return {place.x, place.y, place.x + width, place.y + height};
}

bool IsBitmapStatic(const DialogItemTemplate& item)
{
    // The low style bits hold one type number, not separate flags, so they are masked and compared
    // as a whole.
    return strcasecmp(item.m_strClass.c_str(), "static") == 0 && (item.m_dwStyle & SS_TYPEMASK) == SS_BITMAP;
}

// Stops at the first control that cannot be created; the caller then destroys the dialog along
// with the controls already made.
bool CreateControls(HWND dialog, const DialogTemplate& dialogTemplate, HINSTANCE instance, DialogState& state)
{
    for (const DialogItemTemplate& item : dialogTemplate.m_items) {
        const RECT rect = ToPixels(item, state.baseUnits);
        // Whatever the template says, an item must be a child to live inside the dialog.
        const DWORD style = (item.m_dwStyle & ~WS_POPUP) | WS_CHILD;
        const HWND control = CreateWindowEx(item.m_dwExStyle, item.m_strClass.c_str(), item.m_strText.c_str(), style,
                                            rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                            dialog, reinterpret_cast<HMENU>(UINT_PTR(item.m_nId)), instance, nullptr);
        if (!control)
            return false;
        // Controls are told of a font only when the template brought its own. No redraw is asked
        // for, as the dialog is still hidden.
        if (state.ownedFont)
            SendMessage(control, WM_SETFONT, WPARAM(reinterpret_cast<UINT_PTR>(state.font)), FALSE);
        if (item.m_nTextOrdinal && IsBitmapStatic(item)) {
            OwnedGdi<HBITMAP> picture(LoadBitmap(instance, MAKEINTRESOURCE(*item.m_nTextOrdinal)));
            if (picture) {
                SendMessage(control, kStaticSetImage, kImageBitmap, reinterpret_cast<LPARAM>(picture.get()));
                // The control is sent only the handle, so the dialog's state keeps the bitmap
                // alive. A bitmap that is not found leaves the control without a picture and is no
                // failure.
                state.pictures.push_back(std::move(picture));
            }
        }
    }
    return true;
}

}  // namespace

// A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
// height: with a 6 x 13 base, 50 x 14 units become 75 x 23 pixels.
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits)
{
    return {MulDiv(units.left, baseUnits.cx, 4), MulDiv(units.top, baseUnits.cy, 8), MulDiv(units.right, baseUnits.cx, 4),
            MulDiv(units.bottom, baseUnits.cy, 8)};
}

void FocusDialogControl(HWND control)
{
    if (!control)
        return;
    SetFocus(control);
    // A control that reports it takes a selection gets all its text selected, so typing replaces
    // it.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, kEditSetSel, 0, -1);
}

}  // namespace plat

using namespace plat;

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialogTemplate, HWND parent, DLGPROC proc,
                               LPARAM initParam)
{
    if (!dialogTemplate)
        return nullptr;
    RegisterDialogClass();
    OwnedGdi<HFONT> font = TemplateFont(*dialogTemplate);
    const HFONT shownFont = font ? font.get() : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    // Measured before any window exists, because the dialog's own size depends on these units.
    const SIZE units = BaseUnits(shownFont);

    DWORD style = dialogTemplate->m_dwStyle;
    DWORD exStyle = dialogTemplate->m_dwExStyle;
    if (style & DS_MODALFRAME)
        exStyle |= WS_EX_DLGMODALFRAME;
    const RECT rect = DialogWindowRect(*dialogTemplate, style, exStyle, units, parent);
    const HWND dialog =
        CreateWindowEx(exStyle, WC_DIALOG, dialogTemplate->m_strTitle.c_str(), style & ~WS_VISIBLE, rect.left,
                       rect.top, rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, instance, nullptr);
    if (!dialog)
        return nullptr;
    DialogState& state = NewDialogState(dialog);
    // The state takes the font over, so it outlives this call; shownFont remains the same handle.
    state.ownedFont = std::move(font);
    state.font = shownFont;
    state.baseUnits = units;
    // Stored only now, so messages sent during CreateWindowEx do not reach the caller's procedure.
    SetWindowLongPtr(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (state.ownedFont)
        SendMessage(dialog, WM_SETFONT, WPARAM(reinterpret_cast<UINT_PTR>(state.font)), FALSE);
    // WM_SETFONT may already have run that procedure, which could have destroyed the dialog; no
    // control is created in that case.
    if (!IsWindow(dialog) || !CreateControls(dialog, *dialogTemplate, instance, state)) {
        DestroyWindow(dialog);
        return nullptr;
    }

    const HWND firstTabStop = GetNextDlgTabItem(dialog, nullptr, FALSE);
    const LRESULT focusFirst =
        SendMessage(dialog, WM_INITDIALOG, WPARAM(reinterpret_cast<UINT_PTR>(firstTabStop)), initParam);
    // The procedure may end the dialog while it initialises; the caller then gets null, not a dead
    // handle.
    if (!IsWindow(dialog))
        return nullptr;
    // The procedure may have changed the controls: the first tab stop is the one after it ran.
    if (focusFirst)
        FocusDialogControl(GetNextDlgTabItem(dialog, nullptr, FALSE));
    if (dialogTemplate->m_dwStyle & WS_VISIBLE)
        ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam)
{
    // The template lives only until this function returns.
    const std::optional<DialogTemplate> dialogTemplate = FindDialogTemplate(templateName);
    return dialogTemplate ? CreateDialogIndirectParam(instance, &*dialogTemplate, parent, proc, initParam) : nullptr;
}
