// fontconfig, loaded while face names are being looked up and unloaded when
// its configuration is let go: the program needs it at start alone, and a
// library linked in would keep the pages its start touched resident for the
// whole run.
#pragma once

#include <fontconfig/fontconfig.h>

namespace plat {

struct FontConfigCalls {
    decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts;
    decltype(&FcConfigDestroy) configDestroy;
    decltype(&FcConfigSubstitute) configSubstitute;
    decltype(&FcDefaultSubstitute) defaultSubstitute;
    decltype(&FcFontMatch) fontMatch;
    decltype(&FcFontSort) fontSort;
    decltype(&FcFontSetDestroy) fontSetDestroy;
    decltype(&FcPatternCreate) patternCreate;
    decltype(&FcPatternDestroy) patternDestroy;
    decltype(&FcPatternAddString) patternAddString;
    decltype(&FcPatternAddInteger) patternAddInteger;
    decltype(&FcPatternAddBool) patternAddBool;
    decltype(&FcPatternGetString) patternGetString;
    decltype(&FcPatternGetInteger) patternGetInteger;
    decltype(&FcFini) fini;
};

// Its calls, the library loaded first if it is not; null when it cannot be.
const FontConfigCalls* FontConfig();

// Lets fontconfig's own state go and unloads it: nothing it made may be
// alive any more.
void UnloadFontConfig();

}  // namespace plat
