/*
 * Maps font files read-only into memory and shares one mapping among callers that open the same
 * path. The map in the drawing state holds only weak references, so a mapping ends when its last
 * holder lets go.
 */
#include "platform/gdi/internal/font_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>

#include "platform/gdi/gdi_state.h"

namespace plat {

std::shared_ptr<const FontFileBytes> FontFileBytes::Map(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    void* data = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file gives null here like a missing one.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        data = mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping outlives the descriptor, which is closed on success and failure alike.
    close(fd);
    if (data == MAP_FAILED)
        return nullptr;
    return std::shared_ptr<const FontFileBytes>(
        new FontFileBytes(static_cast<const unsigned char*>(data), std::size_t(status.st_size)));
}

FontFileBytes::~FontFileBytes() { munmap(const_cast<unsigned char*>(m_data), m_size); }

std::shared_ptr<const FontFileBytes> OpenFontFile(const std::string& path)
{
    auto& files = Gdi().fontFiles;
    if (const auto found = files.find(path); found != files.end())
        if (auto kept = found->second.lock())
            return kept;
    // The files of faces all closed go now, so that the map stays as small as the set of files in use.
    for (auto file = files.begin(); file != files.end();)
        file = file->second.expired() ? files.erase(file) : std::next(file);
    auto mapped = FontFileBytes::Map(path);
    // A failed mapping is not stored, so the next call for the path tries again.
    if (mapped)
        files[path] = mapped;
    return mapped;
}

}  // namespace plat
