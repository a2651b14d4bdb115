#include "tools/rc/dialog.h"

#include "platform/user/dialog_format.h"
#include "tools/rc/byte_writer.h"

namespace rc {

namespace {

void WritePlacement(ByteWriter& writer, std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy)
{
    writer.Short(x);
    writer.Short(y);
    writer.Short(cx);
    writer.Short(cy);
}

}  // namespace

std::vector<std::uint8_t> EncodeDialog(const DialogSpec& dialog)
{
    ByteWriter writer;
    writer.Word(plat::kDialogFormatVersion);
    writer.Dword(dialog.m_dwStyle);
    writer.Dword(dialog.m_dwExStyle);
    WritePlacement(writer, dialog.m_x, dialog.m_y, dialog.m_cx, dialog.m_cy);
    writer.Word(dialog.m_nPointSize);
    writer.String(dialog.m_strFontName);
    writer.String(dialog.m_strTitle);
    writer.Word(std::uint16_t(dialog.m_controls.size()));
    for (const ControlSpec& control : dialog.m_controls) {
        writer.Dword(control.m_dwStyle);
        writer.Dword(control.m_dwExStyle);
        writer.Dword(control.m_nId);
        WritePlacement(writer, control.m_x, control.m_y, control.m_cx, control.m_cy);
        writer.String(control.m_strClass);
        if (control.m_nTextOrdinal) {
            writer.Byte(plat::kTextOrdinal);
            writer.Word(*control.m_nTextOrdinal);
        } else {
            writer.Byte(plat::kTextString);
            writer.String(control.m_strText);
        }
    }
    return writer.Take();
}

}  // namespace rc
