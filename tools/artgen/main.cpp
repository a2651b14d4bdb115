// Generates the program's pictures: the particle sprite, the gas container and its surface
// plate, the corner and return buttons, and the icon. The output depends on nothing but this
// source and the font, so running it again rewrites the same bytes.
//
//   artgen RESOURCES_DIR          writes bitmaps/*.bmp and icons/tourbelin.ico
//   artgen --preview FILE.bmp     writes the simulation screen's left part, put together
//                                 from the pictures as the screen draws them
//   artgen --icon SIZE FILE.png   writes the icon drawn at SIZE x SIZE pixels, 16 to 512,
//                                 for the desktop's menus
//   artgen --icon-svg FILE.svg    writes the icon's scalable drawing

#include "tools/artgen/art.h"
#include "tools/artgen/checks.h"
#include "tools/artgen/dib.h"
#include "tools/artgen/icon.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/png.h"
#include "tools/artgen/preview.h"
#include "tools/artgen/quantize.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

using namespace artgen;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

// The sixteen colours of the classic 4-bit palette, which hold the sprite's blue and grey.
const std::vector<Rgb8> kSixteenColours = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

IndexedImage Keyed(const std::string& name, const Image& image)
{
    IndexedImage indexed = Quantize(image, 256, {palette::kKey});
    CheckKeyed(name, indexed, palette::kKey);
    return indexed;
}

IndexedImage Opaque(const Image& image) { return Quantize(image, 256, {}); }

void WriteAll(const std::filesystem::path& resources)
{
    const Font font(kFontFile);
    const std::filesystem::path bitmaps = resources / "bitmaps";
    WriteBmp(bitmaps / "particle.bmp", WithPalette(ParticleSprite(), kSixteenColours), 4);
    WriteBmp(bitmaps / "plate.bmp", Keyed("plate", SurfacePlate(font)), 8);
    WriteBmp(bitmaps / "container.bmp", Keyed("container", Container()), 8);
    WriteBmp(bitmaps / "corner_up.bmp", Opaque(CornerButton(font, false)), 8);
    WriteBmp(bitmaps / "corner_down.bmp", Opaque(CornerButton(font, true)), 8);
    WriteBmp(bitmaps / "retour_up.bmp", Opaque(RetourButton(false)), 8);
    WriteBmp(bitmaps / "retour_down.bmp", Opaque(RetourButton(true)), 8);

    const Icon icon = ProgramIcon(font);
    WriteIco(resources / "icons" / "tourbelin.ico", Quantize(icon.image, 256, {{0, 0, 0}}), icon.transparent);
}

void WritePreview(const std::filesystem::path& file)
{
    const Font font(kFontFile);
    const IndexedImage container = Keyed("container", Container());
    const IndexedImage plate = Keyed("plate", SurfacePlate(font));
    WriteBmp(file, DialogPreview(container, plate, WithPalette(ParticleSprite(), kSixteenColours)));
}

// A size the design reads at: below 16 pixels the particles no longer fit the container.
std::optional<int> IconSize(std::string_view text)
{
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc{} || end != text.data() + text.size() || size < 16 || size > 512)
        return std::nullopt;
    return size;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--preview") {
            WritePreview(argv[2]);
            return 0;
        }
        if (argc == 4 && std::string_view(argv[1]) == "--icon") {
            if (const std::optional<int> size = IconSize(argv[2])) {
                WritePng(argv[3], DrawIcon(Font(kFontFile), LayOutIcon(*size)));
                return 0;
            }
        }
        if (argc == 3 && std::string_view(argv[1]) == "--icon-svg") {
            WriteIconSvg(argv[2], Font(kFontFile));
            return 0;
        }
        if (argc == 2) {
            WriteAll(argv[1]);
            return 0;
        }
        std::fprintf(stderr, "usage: artgen RESOURCES_DIR | artgen --preview FILE.bmp\n"
                             "       artgen --icon SIZE FILE.png (SIZE 16 to 512) | artgen --icon-svg FILE.svg\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
    }
    return 1;
}
