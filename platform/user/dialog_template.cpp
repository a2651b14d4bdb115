/*
 * Turns compiled dialog bytes into a DialogTemplate. FindDialogTemplate fetches the resource bytes
 * and ParseDialogTemplate reads them strictly front to back: version, dialog fields, then each
 * control through ReadItem. One bad control rejects the whole template, so callers never see a
 * partial one.
 */
#include "platform/user/dialog_template.h"

#include "platform/user/byte_reader.h"
#include "platform/user/dialog_format.h"
#include "platform/user/internal/resource_data.h"
#include "platform/user/resources.h"

namespace plat {

namespace {

// The dialog and its controls share this run of fields; the order of the reads is the format
// itself.
void ReadWindow(ByteReader& reader, WindowTemplate& window)
{
    window.m_dwStyle = reader.Dword();
    window.m_dwExStyle = reader.Dword();
    window.m_x = reader.Short();
    window.m_y = reader.Short();
    window.m_cx = reader.Short();
    window.m_cy = reader.Short();
}

std::optional<DialogItemTemplate> ReadItem(ByteReader& reader)
{
    DialogItemTemplate item;
    ReadWindow(reader, item);
    item.m_nId = reader.Dword();
    item.m_strClass = reader.String();
    const BYTE nTextKind = reader.Byte();
    if (nTextKind == kTextString) {
        item.m_strText = reader.String();
    } else if (nTextKind == kTextOrdinal) {
        item.m_nTextOrdinal = reader.Word();
    } else {
        // With an unknown kind there is no telling how many bytes follow, so the next control
        // could not be found.
        return std::nullopt;
    }
    // The reads above are not checked one by one; nothing they gave leaves this function unless
    // the reader is still good here.
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return item;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const BYTE> data)
{
    ByteReader reader(data);
    if (reader.Word() != kDialogFormatVersion) {
        return std::nullopt;
    }
    DialogTemplate dialog;
    ReadWindow(reader, dialog);
    dialog.m_nPointSize = reader.Word();
    dialog.m_strFontName = reader.String();
    dialog.m_strTitle = reader.String();
    const WORD nCount = reader.Word();
    // Checked before the loop, so that a count from truncated data is not used.
    if (!reader.Ok()) {
        return std::nullopt;
    }
    for (WORD n = 0; n < nCount; ++n) {
        std::optional<DialogItemTemplate> item = ReadItem(reader);
        if (!item) {
            return std::nullopt;
        }
        dialog.m_items.push_back(std::move(*item));
    }
    return dialog;
}

std::optional<DialogTemplate> FindDialogTemplate(LPCSTR name)
{
    return ParseDialogTemplate(ResourceBytes(name, RT_DIALOG));
}

}  // namespace plat
