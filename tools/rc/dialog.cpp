/*
 * Serialises a dialog and its controls into one flat run of bytes. The stream carries no offsets
 * or field names, so the order of the writes is the format itself, and a reader must follow it
 * step by step.
 */
#include "tools/rc/dialog.h"

#include "platform/user/dialog_format.h"
#include "tools/rc/byte_writer.h"

namespace rc {

namespace {

void WriteWindow(ByteWriter& writer, const WindowDefinition& window)
{
    writer.Dword(window.m_dwStyle);
    writer.Dword(window.m_dwExStyle);
    writer.Short(window.m_x);
    writer.Short(window.m_y);
    writer.Short(window.m_cx);
    writer.Short(window.m_cy);
}

}  // namespace

std::vector<std::uint8_t> EncodeDialog(const DialogDefinition& dialog)
{
    ByteWriter writer;
    writer.Word(plat::kDialogFormatVersion);
    WriteWindow(writer, dialog);
    writer.Word(dialog.m_nPointSize);
    writer.String(dialog.m_strFontName);
    writer.String(dialog.m_strTitle);
    // The count is stored in 16 bits, which limits a dialog to 65535 controls.
    writer.Word(std::uint16_t(dialog.m_controls.size()));
    for (const ControlDefinition& control : dialog.m_controls) {
        WriteWindow(writer, control);
        writer.Dword(control.m_nId);
        writer.String(control.m_strClass);
        // The tag byte tells which form of text follows. An ordinal takes precedence, and
        // m_strText is then not written.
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
