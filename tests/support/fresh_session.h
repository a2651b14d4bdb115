// Every test case in a session of its own, on a memory display, so that no
// state of one case reaches the next: the listener the suites' mains append.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/display/memory_display.h"
#include "platform/session/session.h"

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
