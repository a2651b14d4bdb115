// CBitmap loading from the program's own bitmap resources.
#include <gtest/gtest.h>

#include "platform/afx/gdiobj.h"

// Resource 130 is the 3 x 3 particle sprite.
TEST(CBitmapResource, LoadsByIdentifierAndReleases)
{
    CBitmap sprite;
    ASSERT_TRUE(sprite.LoadBitmap(130));
    BITMAP description{};
    sprite.GetBitmap(&description);
    EXPECT_EQ(description.bmWidth, 3);
    EXPECT_EQ(description.bmHeight, 3);
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_FALSE(sprite.LoadBitmap(130));
    EXPECT_TRUE(sprite.DeleteObject());
    EXPECT_FALSE(sprite.LoadBitmap(65000));
    EXPECT_EQ(sprite.GetSafeHandle(), nullptr);
}
