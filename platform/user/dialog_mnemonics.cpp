// Mnemonics: the letter after a single '&' in a button's or a static's text.
// A button whose mnemonic is typed is clicked; a static gives the focus to
// the tab stop after it, the control it names. Letters match whatever their
// case, in code page 1252.
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/cp1252.h"
#include "platform/user/dialog.h"
#include "platform/user/internal/dialog_keys.h"
#include "platform/user/modal_dialog.h"
#include "platform/user/window.h"

namespace plat {

namespace {

// The character after the first single '&'; "&&" stands for an ampersand.
std::optional<unsigned char> MnemonicOf(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return static_cast<unsigned char>(text[i + 1]);
        ++i;
    }
    return std::nullopt;
}

std::string TextOf(HWND control)
{
    std::string text(std::size_t(GetWindowTextLength(control)) + 1, '\0');
    text.resize(std::size_t(GetWindowText(control, text.data(), int(text.size()))));
    return text;
}

// Only buttons and statics that show text name themselves; an edit's text is
// what the user typed, and a picture static's is a resource name.
bool Labels(HWND control, LRESULT code)
{
    if (code & DLGC_BUTTON)
        return true;
    const auto style = DWORD(GetWindowLong(control, GWL_STYLE));
    return (code & DLGC_STATIC) && !(style & SS_NOPREFIX) && (style & SS_TYPEMASK) <= SS_RIGHT;
}

}  // namespace

bool PressMnemonic(HWND dialog, HWND focus, unsigned char character)
{
    const unsigned char wanted = Cp1252Lower(character);
    LRESULT code = 0;
    const HWND control = FindControl(dialog, focus, false, [&](HWND candidate) {
        if (!IsUsable(candidate))
            return false;
        code = SendMessage(candidate, WM_GETDLGCODE, 0, 0);
        if (!Labels(candidate, code))
            return false;
        const std::optional<unsigned char> mnemonic = MnemonicOf(TextOf(candidate));
        return mnemonic && Cp1252Lower(*mnemonic) == wanted;
    });
    if (!control)
        return false;
    if (code & DLGC_BUTTON)
        ClickButton(dialog, control);
    else
        FocusDialogControl(GetNextDlgTabItem(dialog, control, FALSE));
    return true;
}

}  // namespace plat
