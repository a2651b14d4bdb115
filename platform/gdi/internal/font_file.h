// A font file's bytes, mapped once however many faces of it are open: every
// size of a face is an FT_Face of its own, and each one opened by path would
// map the whole file again, resident twice over.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace plat {

class FontFileBytes {
public:
    // Null when the file cannot be read.
    static std::shared_ptr<const FontFileBytes> Map(const std::string& path);
    ~FontFileBytes();
    FontFileBytes(const FontFileBytes&) = delete;
    FontFileBytes& operator=(const FontFileBytes&) = delete;

    std::span<const unsigned char> Bytes() const { return {m_data, m_size}; }

private:
    FontFileBytes(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    const unsigned char* m_data;
    std::size_t m_size;
};

// The session's mapping of the file, shared with the faces that hold it.
std::shared_ptr<const FontFileBytes> OpenFontFile(const std::string& path);

}  // namespace plat
