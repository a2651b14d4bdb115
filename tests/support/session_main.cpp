// The suites' main: every test case runs in a session of its own, on a memory
// display, so that no state of one case reaches the next. A fixture that
// needs its own display makes a session inside this one.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/display/memory_display.h"
#include "platform/session/session.h"

namespace {

class FreshSessionPerTest final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_display.emplace();
        m_session.emplace(*m_display);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        m_session.reset();
        m_display.reset();
    }

private:
    std::optional<plat::MemoryDisplay> m_display;
    std::optional<plat::DisplaySession> m_session;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionPerTest);
    return RUN_ALL_TESTS();
}
