// Bounded little-endian reading of resource data. Every read checks the
// remaining length first; a failed read leaves the reader failed for good,
// so a parser can read a whole record and test once.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/base/types.h"

namespace plat {

class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> data) : m_data(data) {}

    bool Ok() const { return m_bOk; }
    std::size_t Offset() const { return m_nOffset; }
    std::size_t Remaining() const { return m_bOk ? m_data.size() - m_nOffset : 0; }

    BYTE Byte() { return BYTE(ReadLittleEndian(1)); }
    WORD Word() { return WORD(ReadLittleEndian(2)); }
    DWORD Dword() { return DWORD(ReadLittleEndian(4)); }
    short Short() { return static_cast<short>(Word()); }
    LONG Long() { return static_cast<LONG>(Dword()); }

    // The bytes up to the next NUL, which is consumed; fails without one.
    std::string String()
    {
        for (std::size_t n = m_nOffset; m_bOk && n < m_data.size(); ++n) {
            if (m_data[n] == 0) {
                std::string text(reinterpret_cast<const char*>(m_data.data() + m_nOffset), n - m_nOffset);
                m_nOffset = n + 1;
                return text;
            }
        }
        m_bOk = false;
        return {};
    }

    std::span<const BYTE> Bytes(std::size_t count)
    {
        if (count > Remaining()) {
            m_bOk = false;
            return {};
        }
        const std::span<const BYTE> bytes = m_data.subspan(m_nOffset, count);
        m_nOffset += count;
        return bytes;
    }

private:
    DWORD ReadLittleEndian(std::size_t count)
    {
        const std::span<const BYTE> bytes = Bytes(count);
        DWORD value = 0;
        for (std::size_t n = bytes.size(); n-- > 0;) {
            value = (value << 8) | bytes[n];
        }
        return value;
    }

    std::span<const BYTE> m_data;
    std::size_t m_nOffset = 0;
    bool m_bOk = true;
};

}  // namespace plat
