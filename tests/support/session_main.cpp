// The suites' main: every test case runs in a session of its own, on a memory
// display, so that no state of one case reaches the next. A fixture that
// needs its own display makes a session inside this one.
#include "tests/support/fresh_session.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionPerTest);
    return RUN_ALL_TESTS();
}
