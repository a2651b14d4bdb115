// Little-endian writing of resource data, the counterpart of plat::ByteReader.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rc {

// Appends values to a growing byte vector, lowest byte first and without padding. The fixed-width
// integers wider than a byte end up in LittleEndian, and Take finally moves the finished buffer
// out, so it belongs after the last write.
class ByteWriter {
public:
    void Byte(std::uint8_t value) { m_bytes.push_back(value); }
    void Word(std::uint16_t value) { LittleEndian(value, 2); }
    void Dword(std::uint32_t value) { LittleEndian(value, 4); }
    void Short(std::int16_t value) { Word(static_cast<std::uint16_t>(value)); }
    // The bytes and a closing NUL.
    void String(std::string_view text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        m_bytes.push_back(0);
    }
    void Bytes(std::string_view bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    void LittleEndian(std::uint32_t value, int count)
    {
        for (int n = 0; n < count; ++n) {
            // The cast keeps the low 8 bits: 0x1234 with count 2 gives 0x34, then 0x12.
            m_bytes.push_back(std::uint8_t(value >> (8 * n)));
        }
    }

    std::vector<std::uint8_t> m_bytes;
};

}  // namespace rc
