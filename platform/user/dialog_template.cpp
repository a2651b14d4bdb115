#include "platform/user/dialog_template.h"

#include "platform/user/byte_reader.h"
#include "platform/user/dialog_format.h"
#include "platform/user/resource_data.h"
#include "platform/user/resources.h"

namespace plat {

namespace {

void ReadPlacement(ByteReader& reader, short& x, short& y, short& cx, short& cy)
{
    x = reader.Short();
    y = reader.Short();
    cx = reader.Short();
    cy = reader.Short();
}

std::optional<DialogItemTemplate> ReadItem(ByteReader& reader)
{
    DialogItemTemplate item;
    item.m_dwStyle = reader.Dword();
    item.m_dwExStyle = reader.Dword();
    item.m_nId = reader.Dword();
    ReadPlacement(reader, item.m_x, item.m_y, item.m_cx, item.m_cy);
    item.m_strClass = reader.String();
    const BYTE nTextKind = reader.Byte();
    if (nTextKind == kTextString) {
        item.m_strText = reader.String();
    } else if (nTextKind == kTextOrdinal) {
        item.m_nTextOrdinal = reader.Word();
    } else {
        return std::nullopt;
    }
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
    dialog.m_dwStyle = reader.Dword();
    dialog.m_dwExStyle = reader.Dword();
    ReadPlacement(reader, dialog.m_x, dialog.m_y, dialog.m_cx, dialog.m_cy);
    dialog.m_nPointSize = reader.Word();
    dialog.m_strFontName = reader.String();
    dialog.m_strTitle = reader.String();
    const WORD nCount = reader.Word();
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
