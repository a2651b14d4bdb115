// The clipboard's text, in code page 1252: the display's clipboard (the
// desktop's on the SDL display), which keeps UTF-8.
#pragma once

#include <string>

namespace plat {

std::string GetClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace plat
