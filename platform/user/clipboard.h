// The clipboard's text, in code page 1252. The window system keeps it in the
// program; a display that reaches the desktop's clipboard installs a source
// of its own so that copies go to other programs too.
#pragma once

#include <string>

namespace plat {

class ClipboardSource {
public:
    ClipboardSource() = default;
    virtual ~ClipboardSource() = default;
    ClipboardSource(const ClipboardSource&) = delete;
    ClipboardSource& operator=(const ClipboardSource&) = delete;

    virtual std::string Text() = 0;
    virtual void SetText(const std::string& text) = 0;
};

// Installs a source (null: back to the program's own); the caller keeps it
// alive until it is replaced.
void SetClipboardSource(ClipboardSource* source);

std::string GetClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace plat
