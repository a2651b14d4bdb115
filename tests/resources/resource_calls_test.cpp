// How the resource calls find, hand out and copy resources, including the
// requests that must find nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/user/resources.h"
#include "resources/resource.h"

namespace {

// Exercises the resource calls directly, with requests that succeed and many that must not. A
// handle from FindResource is passed to LoadResource, LockResource and SizeofResource to reach the
// data, while LoadString and LoadBitmap do their own lookup. Failure is reported as null or 0
// throughout.
TEST(FindResource, NamesAndTypesMatchByOrdinalOrByStringInAnyCase)
{
    HRSRC overview = FindResource(nullptr, MAKEINTRESOURCE(IDR_OVERVIEW), "RTF");
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(IDR_OVERVIEW), "rtf"), overview);
    // A name of # and decimal digits means the same as the number. Equal handles show that both
    // spellings reach one resource.
    EXPECT_EQ(FindResource(nullptr, "#3899", "Rtf"), overview);
    EXPECT_NE(FindResource(nullptr, "retouru", RT_BITMAP), nullptr);
    // RT_BITMAP is the number 2, so the type may be given either way.
    EXPECT_NE(FindResource(nullptr, "RetourD", MAKEINTRESOURCE(2)), nullptr);

    const struct {
        const char* m_pszWhat;
        LPCSTR m_name;
        LPCSTR m_type;
    } misses[] = {
        {"unknown number", MAKEINTRESOURCE(4242), "RTF"},
        {"number under another type", MAKEINTRESOURCE(IDR_OVERVIEW), RT_BITMAP},
        {"named bitmap as a document", "RETOURU", "RTF"},
        {"name that only starts the same", "RETOUR", RT_BITMAP},
        {"ordinal text that is not a number", "#38a9", "RTF"},
        {"ordinal text too large", "#1234567", "RTF"},
        {"no name", nullptr, "RTF"},
        {"no type", MAKEINTRESOURCE(IDR_OVERVIEW), nullptr},
    };
    for (const auto& miss : misses) {
        EXPECT_EQ(FindResource(nullptr, miss.m_name, miss.m_type), nullptr) << miss.m_pszWhat;
    }
}

TEST(FindResource, DataAndSizeComeThroughTheHandle)
{
    HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(IDB_PARTICLE), RT_BITMAP);
    ASSERT_NE(resource, nullptr);
    const auto* data = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
    ASSERT_NE(data, nullptr);
    // The bitmap data keeps its BMP file header here.
    EXPECT_EQ(std::string(data, 2), "BM");
    // 3 x 3 at 4 bits with a full palette: 14 + 40 + 16 * 4 + 3 rows of 4 is 130.
    EXPECT_EQ(SizeofResource(nullptr, resource), 130u);

    // A null handle and one that no lookup gave out must both be refused without being followed.
    for (HRSRC foreign : {HRSRC(nullptr), reinterpret_cast<HRSRC>(UINT_PTR(100000))}) {
        EXPECT_EQ(LoadResource(nullptr, foreign), nullptr);
        EXPECT_EQ(SizeofResource(nullptr, foreign), 0u);
    }
    EXPECT_EQ(LockResource(nullptr), nullptr);
}

TEST(LoadString, CopiesWhatFitsAndReportsAbsentStrings)
{
    char buffer[8];
    // The filler makes a write past the given size visible.
    std::memset(buffer, 'x', sizeof buffer);
    // A size of 4 holds three characters and the terminator, and the terminator is not counted in
    // the result.
    EXPECT_EQ(LoadString(nullptr, IDS_TITLE_FIRST, buffer, 4), 3);
    EXPECT_STREQ(buffer, "Bal");
    EXPECT_EQ(buffer[4], 'x');

    // Room for the terminator alone: the earlier text must be replaced by an empty string.
    EXPECT_EQ(LoadString(nullptr, IDS_TITLE_FIRST + 1, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");

    // The block of the captions exists, the other slots of it hold nothing.
    for (const UINT id : {3600u, 3616u, 1u, 0x10000u + IDS_TITLE_FIRST}) {
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadString(nullptr, id, buffer, sizeof buffer), 0) << id;
        EXPECT_STREQ(buffer, "") << id;
    }
    EXPECT_EQ(LoadString(nullptr, IDS_TITLE_FIRST, nullptr, 8), 0);
    EXPECT_EQ(LoadString(nullptr, IDS_TITLE_FIRST, buffer, 0), 0);
}

TEST(LoadBitmap, UnknownOrNonBitmapResourcesGiveNull)
{
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(999)), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, "RETOUR"), nullptr);
}

}  // namespace
