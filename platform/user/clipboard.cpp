/*
 * Converts between the display's UTF-8 and code page 1252 at each call, keeping no copy of the
 * text.
 */
#include "platform/user/clipboard.h"

#include "platform/base/cp1252.h"
#include "platform/user/display_link.h"

namespace plat {

std::string GetClipboardText() { return Cp1252FromUtf8(CurrentDisplay().GetClipboardText()); }

void SetClipboardText(const std::string& text) { CurrentDisplay().SetClipboardText(Cp1252ToUtf8(text)); }

}  // namespace plat
