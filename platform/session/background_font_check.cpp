/*
 * Runs CheckResourceFonts in a forked child and brings its answer back through a pipe as one byte
 * record. The constructor starts the child, and the first Result reads the pipe to its end, reaps
 * the child and decodes the record. If the pipe, the fork, the child or the record fails, the same
 * check runs in this process instead.
 */
#include "platform/session/background_font_check.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/byte_record.h"
#include "platform/gdi/font_check.h"

namespace plat {

namespace {

// Decode reads these fields in the same order, so the two must change together.
std::string Encode(const FontCheck& check)
{
    RecordWriter writer;
    writer.Put(std::uint32_t(check.warnings.size()));
    for (const std::string& warning : check.warnings)
        writer.Put(warning);
    writer.Put(check.failure);
    writer.Put(SettledFacesToBytes());
    return writer.Bytes();
}

bool Decode(std::string_view bytes, FontCheck& check)
{
    RecordReader reader(bytes);
    FontCheck decoded;
    std::uint32_t count = 0;
    if (!reader.Get(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i)
        if (!reader.Get(decoded.warnings.emplace_back()))
            return false;
    std::string faces;
    // The faces are taken over last, once the record has proved complete with nothing left over;
    // check is not touched on failure.
    if (!reader.Get(decoded.failure) || !reader.Get(faces) || !reader.AtEnd() || !SettledFacesFromBytes(faces))
        return false;
    check = std::move(decoded);
    return true;
}

// A write may take only part of the bytes or be interrupted by a signal, so it goes on until none
// are left.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// Everything until the writer closes its end; false on a read error.
bool ReadAll(int fd, std::string& bytes)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            bytes.append(buffer, std::size_t(got));
    }
}

// Whether the child ended by itself with exit code 0.
bool Reap(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

BackgroundFontCheck::BackgroundFontCheck()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        m_check = CheckResourceFonts();
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        // If the child kept this end, the pipe would still have a reader after the parent closed
        // its own, and a blocked write would never end.
        close(ends[0]);
        // _exit: the parent's buffered output and its exit handlers are its own.
        _exit(WriteAll(ends[1], Encode(CheckResourceFonts())) ? 0 : 1);
    }
    // The parent must give up its write end, or ReadAll would never see the end of the data.
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        m_check = CheckResourceFonts();
        return;
    }
    m_child = child;
    m_answer = ends[0];
}

BackgroundFontCheck::~BackgroundFontCheck()
{
    // A child still checking ends at its write, the pipe closed.
    if (m_child > 0) {
        // Closed before the wait: a child blocked on a full pipe would otherwise never exit.
        close(m_answer);
        Reap(m_child);
    }
}

const FontCheck& BackgroundFontCheck::Result()
{
    if (m_child > 0) {
        std::string bytes;
        // Read before reaping, since a child with more to write than the pipe holds cannot exit
        // until it is read.
        const bool read = ReadAll(m_answer, bytes);
        close(m_answer);
        // Setting m_child to -1 makes later calls return the stored answer and keeps the
        // destructor from closing and reaping again.
        const bool ended = Reap(std::exchange(m_child, -1));
        if (!read || !ended || !Decode(bytes, m_check))
            m_check = CheckResourceFonts();
    }
    return m_check;
}

}  // namespace plat
