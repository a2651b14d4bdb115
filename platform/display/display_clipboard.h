// A display's clipboard as the window system's clipboard: the window system
// keeps code page 1252 text, displays keep UTF-8. A program on the desktop
// installs one with SetClipboardSource, so that copies reach other programs.
#pragma once

#include <string>

#include "platform/display/display.h"
#include "platform/user/clipboard.h"

namespace plat {

class DisplayClipboard final : public ClipboardSource {
public:
    explicit DisplayClipboard(Display& display) : m_display(display) {}

    std::string Text() override;
    void SetText(const std::string& text) override;

private:
    Display& m_display;
};

}  // namespace plat
