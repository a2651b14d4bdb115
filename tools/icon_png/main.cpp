// Writes the program's icon, icon group 128 of its compiled resources, as a
// PNG for the desktop's menus: the icon's mask becomes the alpha channel, so
// the menu shows the very picture the program's windows carry.
// Usage: tourbelin_icon_png OUTPUT.png
#include <cstdio>

#include "platform/base/handles.h"
#include "platform/display/memory_display.h"
#include "platform/display/png.h"
#include "platform/session/session.h"
#include "platform/user/icon.h"
#include "platform/user/resources.h"
#include "resources/resource.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    plat::MemoryDisplay display{{1, 1}};
    plat::DisplaySession session{display};
    const plat::Icon* pIcon = plat::LookupHandleAs<plat::Icon>(LoadIcon(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME)));
    if (pIcon == nullptr) {
        std::fprintf(stderr, "tourbelin_icon_png: the resources hold no icon %d\n", IDR_MAINFRAME);
        return 1;
    }
    plat::RgbaImage image{pIcon->Width(), pIcon->Height(), {}};
    for (int y = 0; y < image.m_nHeight; ++y)
        for (int x = 0; x < image.m_nWidth; ++x)
            image.m_pixels.push_back((pIcon->IsTransparent(x, y) ? 0u : 0xFF000000u) | pIcon->Pixel(x, y));
    if (!plat::WritePng(image, argv[1])) {
        std::fprintf(stderr, "tourbelin_icon_png: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
