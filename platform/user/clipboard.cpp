#include "platform/user/clipboard.h"

namespace plat {

namespace {

class ProgramClipboard final : public ClipboardSource {
public:
    std::string Text() override { return m_strText; }
    void SetText(const std::string& text) override { m_strText = text; }

private:
    std::string m_strText;
};

ProgramClipboard& Own()
{
    static ProgramClipboard clipboard;
    return clipboard;
}

ClipboardSource*& Installed()
{
    static ClipboardSource* source = nullptr;
    return source;
}

ClipboardSource& Current() { return Installed() ? *Installed() : Own(); }

}  // namespace

void SetClipboardSource(ClipboardSource* source) { Installed() = source; }

std::string GetClipboardText() { return Current().Text(); }

void SetClipboardText(const std::string& text) { Current().SetText(text); }

}  // namespace plat
