/*
 * Loads fontconfig at run time and hands out its functions as a table, so that a system without
 * the library gives null instead of a failed start. The first successful FontConfig() keeps the
 * handle and the table, and later calls return the same table until UnloadFontConfig() drops both.
 * Configurations and patterns must be destroyed before that, while their destroy functions are
 * still loaded.
 */
#include "platform/gdi/internal/fontconfig_library.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace plat {

namespace {

struct Loaded {
    void* handle = nullptr;
    FontConfigCalls calls{};
};

// Nothing runs at its destruction: a configuration still alive at exit is
// destroyed through it whatever the order of the statics.
static_assert(std::is_trivially_destructible_v<std::optional<Loaded>>);

std::optional<Loaded>& TheLibrary()
{
    static std::optional<Loaded> library;
    return library;
}

// The type of the table's field gives the cast; the result is false when the library lacks the
// symbol.
template <class Call>
bool Resolve(void* handle, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(dlsym(handle, name));
    return call != nullptr;
}

}  // namespace

const FontConfigCalls* FontConfig()
{
    std::optional<Loaded>& library = TheLibrary();
    if (library)
        return &library->calls;
    // The name of the library's ABI: the one the headers describe.
    void* handle = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    // Failure is not remembered: the next call tries to load again.
    if (!handle)
        return nullptr;
    FontConfigCalls calls{};
    const bool complete = Resolve(handle, "FcInitLoadConfigAndFonts", calls.initLoadConfigAndFonts) &&
                          Resolve(handle, "FcConfigDestroy", calls.configDestroy) &&
                          Resolve(handle, "FcConfigSubstitute", calls.configSubstitute) &&
                          Resolve(handle, "FcDefaultSubstitute", calls.defaultSubstitute) &&
                          Resolve(handle, "FcFontMatch", calls.fontMatch) &&
                          Resolve(handle, "FcFontSort", calls.fontSort) &&
                          Resolve(handle, "FcFontSetDestroy", calls.fontSetDestroy) &&
                          Resolve(handle, "FcPatternCreate", calls.patternCreate) &&
                          Resolve(handle, "FcPatternDestroy", calls.patternDestroy) &&
                          Resolve(handle, "FcPatternAddString", calls.patternAddString) &&
                          Resolve(handle, "FcPatternAddInteger", calls.patternAddInteger) &&
                          Resolve(handle, "FcPatternAddBool", calls.patternAddBool) &&
                          Resolve(handle, "FcPatternGetString", calls.patternGetString) &&
                          Resolve(handle, "FcPatternGetInteger", calls.patternGetInteger) &&
                          Resolve(handle, "FcFini", calls.fini);
    // One missing symbol rejects the whole library, so callers need not test single entries for
    // null.
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    library = Loaded{handle, calls};
    return &library->calls;
}

void UnloadFontConfig()
{
    std::optional<Loaded>& library = TheLibrary();
    if (!library)
        return;
    // The order matters: fontconfig's own cleanup runs while its code is still mapped, and the
    // handle is read before the reset. Table pointers given out earlier are invalid afterwards.
    library->calls.fini();
    dlclose(library->handle);
    library.reset();
}

}  // namespace plat
