/*
 * Splits an icon file into resources by walking its directory of images. Each entry is checked
 * against the file's size before its image is copied out, numbered and added, and a matching entry
 * goes into the group's bytes as the loop runs. The group is added last, under the caller's name,
 * once its bytes are complete.
 */
#include "tools/rc/icon_group.h"

#include <span>

#include "platform/user/byte_reader.h"
#include "tools/rc/byte_writer.h"

namespace rc {

namespace {

constexpr std::uint16_t kIconFileType = 1;
// Offsets of the plane and bit counts in an image's info header.
constexpr std::size_t kInfoPlanesOffset = 12;
constexpr std::size_t kInfoHeaderMinimum = 16;

}  // namespace

void AddIcon(ResourceSet& resources, const ResourceName& name, std::uint16_t language, std::string_view file,
             IconNumbering& numbering, const SourcePos& pos)
{
    const std::span<const BYTE> bytes(reinterpret_cast<const BYTE*>(file.data()), file.size());
    plat::ByteReader reader(bytes);
    const WORD nReserved = reader.Word();
    const WORD nType = reader.Word();
    const WORD nCount = reader.Word();
    if (!reader.Ok() || nReserved != 0 || nType != kIconFileType || nCount == 0) {
        throw CompileError(pos, "not an icon file");
    }
    ByteWriter group;
    group.Word(0);
    group.Word(kIconFileType);
    group.Word(nCount);
    for (WORD n = 0; n < nCount; ++n) {
        const std::span<const BYTE> size = reader.Bytes(4);  // width, height, colour count, reserved
        WORD nPlanes = reader.Word();
        WORD nBitCount = reader.Word();
        const DWORD nImageSize = reader.Dword();
        const DWORD nImageOffset = reader.Dword();
        // The offset is tested first, so the subtraction cannot wrap: with 100 bytes and offset
        // 90, a size of 10 passes and 11 is refused.
        if (!reader.Ok() || nImageOffset > bytes.size() || nImageSize > bytes.size() - nImageOffset) {
            throw CompileError(pos, "icon file: image " + std::to_string(n + 1) + " lies outside the file");
        }
        const std::span<const BYTE> image = bytes.subspan(nImageOffset, nImageSize);
        // Reading both counts needs bytes 12 to 15, hence the minimum of 16; a shorter image keeps
        // its zeros.
        if (nPlanes == 0 && nBitCount == 0 && image.size() >= kInfoHeaderMinimum) {
            // Many icon files leave these to the image's own header.
            plat::ByteReader info(image.subspan(kInfoPlanesOffset));
            nPlanes = info.Word();
            nBitCount = info.Word();
        }
        const std::uint16_t nId = numbering.Next();
        Resource resource{Ordinal(kTypeIcon), Ordinal(nId), language, {image.begin(), image.end()}};
        resources.Add(std::move(resource), pos);
        group.Bytes({reinterpret_cast<const char*>(size.data()), size.size()});
        group.Word(nPlanes);
        group.Word(nBitCount);
        group.Dword(nImageSize);
        // The file's entry ends in a 32-bit offset; the group's holds the image's 16-bit number
        // there instead.
        group.Word(nId);
    }
    resources.Add({Ordinal(kTypeGroupIcon), name, language, group.Take()}, pos);
}

}  // namespace rc
