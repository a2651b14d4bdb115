// A record of plain values as bytes, for one process of the program to hand
// another (a child's answer to its parent through a pipe): integers in the
// machine's own order, strings with their length before them. The reader
// takes bytes from outside the process: every length is checked against
// what is left, and a short or overlong record reads as a failure.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat {

class RecordWriter {
public:
    template <class Value>
        requires std::is_arithmetic_v<Value>
    void Put(Value value)
    {
        char bytes[sizeof(Value)];
        std::memcpy(bytes, &value, sizeof(Value));
        m_bytes.append(bytes, sizeof(Value));
    }
    void Put(std::string_view text)
    {
        Put(std::uint32_t(text.size()));
        m_bytes.append(text);
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : m_rest(bytes) {}

    template <class Value>
        requires std::is_arithmetic_v<Value>
    bool Get(Value& value)
    {
        if (m_rest.size() < sizeof(Value))
            return false;
        std::memcpy(&value, m_rest.data(), sizeof(Value));
        m_rest.remove_prefix(sizeof(Value));
        return true;
    }
    bool Get(std::string& text)
    {
        std::uint32_t size = 0;
        if (!Get(size) || m_rest.size() < size)
            return false;
        text.assign(m_rest.substr(0, size));
        m_rest.remove_prefix(size);
        return true;
    }
    bool Get(bool& flag)
    {
        std::uint8_t byte = 0;
        if (!Get(byte) || byte > 1)
            return false;
        flag = byte != 0;
        return true;
    }

    // Every byte read, and no more.
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

}  // namespace plat
