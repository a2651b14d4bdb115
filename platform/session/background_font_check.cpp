#include "platform/session/background_font_check.h"

#include <locale.h>
#include <malloc.h>

#include <system_error>

namespace plat {

namespace {

// The C locale for the calling thread while it lives, whatever the process's is.
class ThreadCLocale {
public:
    ThreadCLocale() : m_locale(newlocale(LC_ALL_MASK, "C", locale_t{}))
    {
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~ThreadCLocale()
    {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    ThreadCLocale(const ThreadCLocale&) = delete;
    ThreadCLocale& operator=(const ThreadCLocale&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous = LC_GLOBAL_LOCALE;
};

}  // namespace

BackgroundFontCheck::BackgroundFontCheck()
{
    // The program is single-threaded but for this thread: what fontconfig
    // allocates here belongs in the one heap, not in an arena of the thread's
    // own that would stay resident after it.
    mallopt(M_ARENA_MAX, 1);
    try {
        m_thread = std::thread([this] {
            const ThreadCLocale locale;
            m_check = CheckResourceFonts();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the check costs its time here instead.
        m_check = CheckResourceFonts();
    }
}

BackgroundFontCheck::~BackgroundFontCheck()
{
    if (m_thread.joinable())
        m_thread.join();
}

const FontCheck& BackgroundFontCheck::Result()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_check;
}

}  // namespace plat
