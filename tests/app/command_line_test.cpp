// What the command line and TOURBELIN_SCALE make of a screen, and the lines
// that are refused.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/screen_scale.h"

namespace {

// A null pszScale stands for a variable that is not set. That differs from an empty string, which
// is refused as a bad value.
CCommandLine Parse(const std::vector<const char*>& args, const char* pszScale = nullptr)
{
    return CCommandLine::Parse(args, pszScale);
}

TEST(CommandLine, TheScaleAndLogicalScreenFollowTheScreenTheVariableAndTheOptions)
{
    // The logical size times the scale gives the shown size in each row. Without a window the
    // shown size is the whole screen and the logical size follows from it; with a window the
    // logical size comes first.
    struct Case {
        SIZE screen;
        const char* pszVariable;
        std::vector<const char*> args;
        int nScale;
        SIZE logical;
        SIZE shown;
    };
    // The row with 2159 lines is one short of the limit and stays at 1. For the largest screen the
    // scale is 4, and 7680 / 4 = 1920. A bare --window means 1280 by 800, shown at 2560 by 1600
    // when the scale is 2. In the last row the option's 3 beats the variable's 2, so 1024 becomes
    // 3072.
    const Case cases[] = {
        // Nothing asked: 1 below 3840 x 2160, so that those screens show the program as they always did.
        {{1280, 720}, nullptr, {}, 1, {1280, 720}, {1280, 720}},
        {{1920, 1080}, nullptr, {}, 1, {1920, 1080}, {1920, 1080}},
        {{2560, 1440}, nullptr, {}, 1, {2560, 1440}, {2560, 1440}},
        {{3840, 2159}, nullptr, {}, 1, {3840, 2159}, {3840, 2159}},
        {{3840, 2160}, nullptr, {}, 2, {1920, 1080}, {3840, 2160}},
        {{5120, 2880}, nullptr, {}, 2, {2560, 1440}, {5120, 2880}},
        {{7680, 4320}, nullptr, {}, 4, {1920, 1080}, {7680, 4320}},
        // The variable, and the option that wins over it.
        {{3840, 2160}, "1", {}, 1, {3840, 2160}, {3840, 2160}},
        {{1920, 1080}, "2", {}, 2, {960, 540}, {1920, 1080}},
        {{3840, 2160}, "3", {"--scale", "1"}, 1, {3840, 2160}, {3840, 2160}},
        {{1920, 1080}, nullptr, {"--scale=2"}, 2, {960, 540}, {1920, 1080}},
        // A window: its own logical size, at the scale the full screen would have.
        {{3840, 2160}, nullptr, {"--window"}, 2, {1280, 800}, {2560, 1600}},
        {{1920, 1080}, nullptr, {"--window=800x600"}, 1, {800, 600}, {800, 600}},
        {{3840, 2160}, "2", {"--window=1024x768", "--scale", "3"}, 3, {1024, 768}, {3072, 2304}},
    };
    for (const Case& c : cases) {
        const CCommandLine line = Parse(c.args, c.pszVariable);
        // The options of a refused line are not worth laying out, so the test stops here and
        // prints the reason for the refusal.
        ASSERT_EQ(line.m_action, CCommandLine::Action::Run) << line.m_strError;
        // Parsing never sees the screen size. It only gathers the options, and ChooseLayout
        // combines them with the screen.
        const plat::ScreenLayout layout = plat::ChooseLayout(c.screen, line.m_options);
        const std::string strCase = std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy) + " with " +
                                    std::to_string(c.args.size()) + " arguments";
        EXPECT_EQ(layout.scale, c.nScale) << strCase;
        EXPECT_EQ(layout.logical.cx, c.logical.cx) << strCase;
        EXPECT_EQ(layout.logical.cy, c.logical.cy) << strCase;
        EXPECT_EQ(layout.shown.cx, c.shown.cx) << strCase;
        EXPECT_EQ(layout.shown.cy, c.shown.cy) << strCase;
    }
}

TEST(CommandLine, TheScreenToUseIsTakenAsGiven)
{
    // The screen number is optional and stays unset without --display, so a given 0 can be told
    // apart from no choice at all.
    EXPECT_FALSE(Parse({}).m_options.screen);
    EXPECT_EQ(Parse({"--display", "1"}).m_options.screen, 1);
    EXPECT_EQ(Parse({"--display=0"}).m_options.screen, 0);
}

TEST(CommandLine, HelpAndVersionAreAnsweredWhateverFollows)
{
    EXPECT_EQ(Parse({"--help"}).m_action, CCommandLine::Action::Help);
    EXPECT_EQ(Parse({"-h"}).m_action, CCommandLine::Action::Help);
    // The unknown option would be refused on its own, but it comes after --help and no longer
    // counts.
    EXPECT_EQ(Parse({"--window", "--help", "--bogus"}).m_action, CCommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version"}).m_action, CCommandLine::Action::Version);
    EXPECT_STREQ(g_pszVersion, "Tourbelin 1.00\n");
    // The usage text must mention each of these, so renaming or dropping an option there makes
    // this loop fail.
    for (const char* pszNamed : {"--scale K", "--window[=WxH]", "--display N", "--help", "--version", "TOURBELIN_SCALE",
                                 "Escape", "Alt+T", "Exit status"})
        EXPECT_NE(std::string(g_pszUsage).find(pszNamed), std::string::npos) << pszNamed;
}

TEST(CommandLine, BadOptionsAndValuesAreRefusedWithTheirReason)
{
    struct Case {
        std::vector<const char*> args;
        const char* pszVariable;
        const char* pszReason;
    };
    // A value must be readable as a whole: "2x", " 2" and an empty string are refused, not read in
    // part. 99999999999 is too large for a 32-bit int and must be refused, not wrapped round. A
    // missing value has its own message, while --help=me is an unknown option because --help takes
    // no value. The quoted text in each reason is the user's own input.
    const Case cases[] = {
        {{"--bogus"}, nullptr, "unknown option \"--bogus\""},
        {{"tourbelin.txt"}, nullptr, "unknown option \"tourbelin.txt\""},
        {{"--help=me"}, nullptr, "unknown option \"--help=me\""},
        {{"--scale"}, nullptr, "--scale needs a value"},
        {{"--scale", "0"}, nullptr, "bad value for --scale: \"0\""},
        {{"--scale=9"}, nullptr, "bad value for --scale: \"9\""},
        {{"--scale", "2x"}, nullptr, "bad value for --scale: \"2x\""},
        {{"--scale", "99999999999"}, nullptr, "bad value for --scale: \"99999999999\""},
        {{"--scale="}, nullptr, "bad value for --scale: \"\""},
        {{}, "two", "bad value for TOURBELIN_SCALE: \"two\""},
        {{}, "", "bad value for TOURBELIN_SCALE: \"\""},
        {{}, " 2", "bad value for TOURBELIN_SCALE: \" 2\""},
        {{"--window=1280"}, nullptr, "bad size for --window: \"1280\""},
        {{"--window=100x100"}, nullptr, "bad size for --window: \"100x100\""},
        {{"--window=1280x800x2"}, nullptr, "bad size for --window: \"1280x800x2\""},
        {{"--window=-1280x800"}, nullptr, "bad size for --window: \"-1280x800\""},
        {{"--display"}, nullptr, "--display needs a screen number"},
        {{"--display", "-1"}, nullptr, "bad screen number for --display: \"-1\""},
        {{"--display=first"}, nullptr, "bad screen number for --display: \"first\""},
    };
    for (const Case& c : cases) {
        const CCommandLine line = Parse(c.args, c.pszVariable);
        EXPECT_EQ(line.m_action, CCommandLine::Action::Refuse) << c.pszReason;
        // Finding the reason at position 0 means that the message begins with it; more text may
        // follow.
        EXPECT_EQ(line.m_strError.rfind(c.pszReason, 0), 0u) << line.m_strError;
    }
}

// A good --scale makes a bad variable irrelevant: the option wins.
TEST(CommandLine, TheOptionWinsOverABadVariable)
{
    // The same variable without the option is refused in the test above.
    const CCommandLine line = Parse({"--scale", "2"}, "two");
    EXPECT_EQ(line.m_action, CCommandLine::Action::Run);
    EXPECT_EQ(line.m_options.scale, 2);
}

}  // namespace
