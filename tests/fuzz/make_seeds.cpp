// Remakes the seeds of the fuzz targets' corpora from the real resource set:
// the bitmaps, dialog templates and string blocks as they are compiled into
// the program, the icon file, and the script (the fuzz target reads the
// headers it includes from the tree); and a few hand-made inputs of kinds the
// set lacks (24-bit and top-down bitmaps, a later info header, an icon file
// of two images whose depths only their own headers give). The old seeds
// (seed-*) go first; the rest of each corpus, hand-made inputs and
// findings, stays.
// usage: fuzz_seeds <top of the source tree>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/user/resource_table.h"
#include "tests/resources/bmp_fixture.h"
#include "tools/rc/byte_writer.h"
#include "tools/rc/resource_set.h"

namespace {

namespace fs = std::filesystem;

class SeedFolder {
public:
    SeedFolder(const fs::path& corpus, const std::string& target) : m_folder(corpus / target)
    {
        fs::create_directories(m_folder);
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            if (entry.path().filename().string().starts_with("seed-")) {
                fs::remove(entry.path());
            }
        }
    }

    // One seed of each size: the pictures of one size share their layout
    // (the fifteen tiles, the two states of a button), and the fuzzer gains
    // nothing from a second.
    void Write(const std::string& name, std::span<const BYTE> bytes)
    {
        if (!m_sizes.insert(bytes.size()).second) {
            return;
        }
        std::ofstream(m_folder / ("seed-" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    void Copy(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Write(file.filename().string(), bytes);
    }

private:
    fs::path m_folder;
    std::set<std::size_t> m_sizes;
};

std::string NameOf(const plat::ResourceId& id)
{
    if (id.m_pszName == nullptr) {
        return std::to_string(id.m_nOrdinal);
    }
    std::string name = id.m_pszName;
    for (char& c : name) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

std::vector<res_test::BmpLayout> HandMadeBitmaps()
{
    res_test::BmpLayout trueColour{3, 2, 24, {}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    res_test::BmpLayout topDown{5, 2, 4, {{255, 0, 0}, {0, 0, 255}}, {{0x01, 0x10, 0x00}, {0x11, 0x00, 0x10}}, true};
    res_test::BmpLayout laterHeader{2, 2, 8, {{0, 128, 0}, {9, 9, 9}, {200, 0, 0}}, {{0, 1}, {2, 1}}};
    laterHeader.m_nHeaderSize = 124;
    return {trueColour, topDown, laterHeader};
}

// One icon image: an info header of twice the height, a full palette below
// 24 bits, colour rows and mask rows.
std::vector<BYTE> IconImage(int size, int bitCount)
{
    rc::ByteWriter image;
    image.Dword(40);
    image.Dword(std::uint32_t(size));
    image.Dword(std::uint32_t(2 * size));
    image.Word(1);
    image.Word(std::uint16_t(bitCount));
    for (int n = 0; n < 6; ++n) {
        image.Dword(0);  // compression, sizes, resolutions, colour counts
    }
    const int nColours = bitCount <= 8 ? 1 << bitCount : 0;
    for (int n = 0; n < nColours; ++n) {
        image.Dword(std::uint32_t(n * 0x0F0F0F));
    }
    const int nRowBytes = (size * bitCount + 31) / 32 * 4;
    for (int n = 0; n < nRowBytes * size; ++n) {
        image.Byte(std::uint8_t(n * 7));
    }
    const int nMaskBytes = (size + 31) / 32 * 4;
    for (int n = 0; n < nMaskBytes * size; ++n) {
        image.Byte(n % 3 == 0 ? 0xF0 : 0x00);
    }
    return image.Take();
}

// A 16 x 16 4-bit image and a 48 x 48 24-bit one, the directory leaving
// planes and depth at zero.
std::vector<BYTE> TwoImageIcon()
{
    const std::vector<std::vector<BYTE>> images = {IconImage(16, 4), IconImage(48, 24)};
    rc::ByteWriter file;
    file.Word(0);
    file.Word(1);
    file.Word(std::uint16_t(images.size()));
    std::uint32_t nOffset = 6 + 16 * std::uint32_t(images.size());
    for (const int size : {16, 48}) {
        const std::vector<BYTE>& image = images[size == 16 ? 0 : 1];
        file.Byte(std::uint8_t(size));
        file.Byte(std::uint8_t(size));
        file.Word(0);
        file.Dword(0);
        file.Dword(std::uint32_t(image.size()));
        file.Dword(nOffset);
        nOffset += std::uint32_t(image.size());
    }
    std::vector<BYTE> bytes = file.Take();
    for (const std::vector<BYTE>& image : images) {
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds <top of the source tree>\n", stderr);
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path corpus = root / "tests" / "fuzz" / "corpus";
    SeedFolder bitmaps(corpus, "bitmap");
    SeedFolder dialogs(corpus, "dialog");
    SeedFolder strings(corpus, "string_table");
    SeedFolder icons(corpus, "icon");
    SeedFolder scripts(corpus, "rc");

    for (const plat::ResourceEntry& entry : plat::ResourceTable()) {
        const std::span<const BYTE> bytes(entry.m_pData, entry.m_nSize);
        const std::string name = NameOf(entry.m_name);
        switch (entry.m_type.m_pszName == nullptr ? entry.m_type.m_nOrdinal : 0) {
        case rc::kTypeBitmap: bitmaps.Write(name + ".bmp", bytes); break;
        case rc::kTypeDialog: dialogs.Write(name + ".dlg", bytes); break;
        case rc::kTypeString: strings.Write("block" + name + ".str", bytes); break;
        default: break;
        }
    }
    int nHandMade = 0;
    for (const res_test::BmpLayout& layout : HandMadeBitmaps()) {
        bitmaps.Write("hand" + std::to_string(++nHandMade) + ".bmp", res_test::BuildBmp(layout));
    }
    for (const auto& entry : fs::directory_iterator(root / "resources" / "icons")) {
        icons.Copy(entry.path());
    }
    icons.Write("two-images.ico", TwoImageIcon());
    scripts.Copy(root / "resources" / "tourbelin.rc");
    return 0;
}
