// What the platform's resource decoders must do with any bytes: refuse them,
// or give a result that holds together, reading nothing outside the bytes
// (the sanitizers watch that). Each check returns what is wrong, or an empty
// string; the fuzz targets and the corpus test share them.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/user/byte_reader.h"
#include "platform/user/dialog_template.h"
#include "platform/user/icon.h"
#include "platform/user/internal/dib.h"
#include "platform/user/internal/icon_group.h"
#include "platform/user/internal/icon_image.h"
#include "platform/user/internal/string_block.h"
#include "platform/user/resource_table.h"
#include "tools/rc/dialog.h"
#include "tools/rc/icon_group.h"

namespace fuzz_checks {

inline std::string BitmapFault(std::span<const BYTE> file)
{
    const std::optional<plat::DecodedImage> image = plat::DecodeBmp(file);
    if (!image) {
        return {};
    }
    if (image->m_nWidth <= 0 || image->m_nHeight <= 0) {
        return "an image without pixels";
    }
    if (image->m_pixels.size() != std::size_t(image->m_nWidth) * std::size_t(image->m_nHeight)) {
        return "the pixels do not fill the image";
    }
    if (std::any_of(image->m_pixels.begin(), image->m_pixels.end(), [](std::uint32_t pixel) { return pixel > 0xFFFFFF; })) {
        return "a pixel with more than red, green and blue";
    }
    return {};
}

// The template read from data, written again as the resource compiler
// writes it; nothing when the data is refused.
inline std::optional<std::vector<BYTE>> DialogReadBack(std::span<const BYTE> data)
{
    const std::optional<plat::DialogTemplate> dialog = plat::ParseDialogTemplate(data);
    if (!dialog) {
        return std::nullopt;
    }
    const auto placed = [](rc::WindowDefinition& definition, const plat::WindowTemplate& window) {
        definition.m_dwStyle = window.m_dwStyle;
        definition.m_dwExStyle = window.m_dwExStyle;
        definition.m_x = window.m_x;
        definition.m_y = window.m_y;
        definition.m_cx = window.m_cx;
        definition.m_cy = window.m_cy;
    };
    rc::DialogDefinition definition;
    placed(definition, *dialog);
    definition.m_nPointSize = dialog->m_nPointSize;
    definition.m_strFontName = dialog->m_strFontName;
    definition.m_strTitle = dialog->m_strTitle;
    for (const plat::DialogItemTemplate& item : dialog->m_items) {
        rc::ControlDefinition control;
        placed(control, item);
        control.m_strClass = item.m_strClass;
        control.m_strText = item.m_strText;
        control.m_nTextOrdinal = item.m_nTextOrdinal;
        control.m_nId = item.m_nId;
        definition.m_controls.push_back(std::move(control));
    }
    return rc::EncodeDialog(definition);
}

// A template that is read must be read as written: writing it again gives
// the bytes it was read from.
inline std::string DialogFault(std::span<const BYTE> data)
{
    const std::optional<std::vector<BYTE>> again = DialogReadBack(data);
    if (again && (again->size() > data.size() || !std::equal(again->begin(), again->end(), data.begin()))) {
        return "the template read is not the one written";
    }
    return {};
}

// Each string read lies inside the block after the one before it; once one
// is cut off, so is every later one.
inline std::string StringBlockFault(std::span<const BYTE> block)
{
    const BYTE* previousEnd = block.data();
    bool bCut = false;
    for (UINT n = 0; n < plat::kStringsPerBlock; ++n) {
        const std::optional<std::span<const BYTE>> text = plat::StringOfBlock(block, n);
        const std::string where = "string " + std::to_string(n) + ": ";
        if (!text) {
            bCut = true;
            continue;
        }
        if (bCut) {
            return where + "read past a string the block cuts off";
        }
        if (text->data() < previousEnd + 2 || text->data() + text->size() > block.data() + block.size()) {
            return where + "lies outside its place in the block";
        }
        previousEnd = text->data() + text->size();
    }
    return {};
}

inline std::string IconFault(const plat::Icon& icon)
{
    if (icon.Width() <= 0 || icon.Height() <= 0) {
        return "an icon without pixels";
    }
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            if (icon.Pixel(x, y) > 0xFFFFFF) {
                return "an icon pixel with more than red, green and blue";
            }
        }
    }
    return {};
}

// A group the resource compiler wrote reads back whole: as many entries as its header counts.
inline bool GroupReadsWhole(std::span<const BYTE> group)
{
    plat::ByteReader header(group);
    header.Bytes(4);
    return plat::ReadIconGroup(group).size() == header.Word();
}

// An icon file as the resource compiler takes it in: refused with an error
// that names the script's line, or split into images and a group that the
// window system reads back whole, every image decoding or refused. The file
// read as a group itself tries the group reader on bytes of any shape.
inline std::string IconFileFault(std::span<const BYTE> file)
{
    rc::ResourceSet resources;
    rc::IconNumbering numbering;
    try {
        rc::AddIcon(resources, rc::Ordinal(1), 0, {reinterpret_cast<const char*>(file.data()), file.size()},
                    numbering, {"icon.rc", 1});
    } catch (const rc::CompileError& error) {
        return std::string(error.what()).starts_with("icon.rc:1: error: ") ? "" : "an error without its line";
    }
    const plat::IconImageSource imageOf = [&](WORD nId) {
        for (const rc::Resource& resource : resources.Resources()) {
            if (resource.m_type == rc::Ordinal(rc::kTypeIcon) && resource.m_name == rc::Ordinal(nId)) {
                return std::span<const BYTE>(resource.m_data);
            }
        }
        return std::span<const BYTE>();
    };
    for (const rc::Resource& resource : resources.Resources()) {
        if (resource.m_type == rc::Ordinal(rc::kTypeIcon)) {
            if (const std::unique_ptr<plat::Icon> icon = plat::DecodeIconImage(resource.m_data)) {
                if (std::string fault = IconFault(*icon); !fault.empty()) {
                    return "image " + resource.m_name.Describe() + ": " + fault;
                }
            }
        }
    }
    const std::vector<BYTE>& group = resources.Resources().back().m_data;
    if (!GroupReadsWhole(group)) {
        return "the group cannot be read whole";
    }
    for (const std::span<const BYTE> asGroup : {std::span<const BYTE>(group), file}) {
        if (const std::unique_ptr<plat::Icon> icon = plat::DecodeBestImage(asGroup, imageOf)) {
            if (std::string fault = IconFault(*icon); !fault.empty()) {
                return "the chosen image: " + fault;
            }
        }
    }
    return {};
}

}  // namespace fuzz_checks
