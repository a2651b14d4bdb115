// Dialog templates as a script gives them, and their compiled form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rc {

// What a dialog and each of its controls have alike: styles and placement.
struct WindowDefinition {
    std::uint32_t m_dwStyle = 0;
    std::uint32_t m_dwExStyle = 0;
    std::int16_t m_x = 0, m_y = 0, m_cx = 0, m_cy = 0;
};

struct ControlDefinition : WindowDefinition {
    std::string m_strClass;
    std::string m_strText;
    std::optional<std::uint16_t> m_nTextOrdinal;
    std::uint32_t m_nId = 0;
};

struct DialogDefinition : WindowDefinition {
    std::uint16_t m_nPointSize = 0;
    std::string m_strFontName;
    std::string m_strTitle;
    std::vector<ControlDefinition> m_controls;
};

// The bytes that plat::ParseDialogTemplate reads back.
std::vector<std::uint8_t> EncodeDialog(const DialogDefinition& dialog);

}  // namespace rc
