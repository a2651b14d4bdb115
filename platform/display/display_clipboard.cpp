/*
 * Passes clipboard text between the display and the window system, converting the encoding in each
 * direction.
 */
#include "platform/display/display_clipboard.h"

#include "platform/base/cp1252.h"

namespace plat {

std::string DisplayClipboard::Text() { return Cp1252FromUtf8(m_display.GetClipboardText()); }

void DisplayClipboard::SetText(const std::string& text) { m_display.SetClipboardText(Cp1252ToUtf8(text)); }

}  // namespace plat
