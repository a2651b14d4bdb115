// The two dialog templates, control by control, as the dialog manager reads them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/user/dialog_template.h"
#include "platform/user/resources.h"
#include "resources/resource.h"

namespace {

// Looks up the two dialog templates by number and holds each one against a table of expected
// values. ExpectFrame checks the style, size and font of the dialog itself, and ExpectControls
// walks the parsed items and the expected rows side by side. The screen tests build those rows and
// hand them over in template order. The last test goes below the lookup: it fetches the raw bytes
// and gives altered copies to the parser, which must refuse them.
struct ControlRow {
    DWORD m_nId;
    const char* m_pszClass;
    const char* m_pszText;  // null when the text is m_nOrdinal
    WORD m_nOrdinal;
    DWORD m_dwStyle;
    DWORD m_dwExStyle;
    short m_x, m_y, m_cx, m_cy;
};

void ExpectControls(const plat::DialogTemplate& dialog, const std::vector<ControlRow>& rows)
{
    // A different count ends this function before either list is indexed past its end. Only this
    // function returns, so the calling test goes on.
    ASSERT_EQ(dialog.m_items.size(), rows.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const plat::DialogItemTemplate& item = dialog.m_items[n];
        const ControlRow& row = rows[n];
        SCOPED_TRACE("control " + std::to_string(n + 1) + ", id " + std::to_string(row.m_nId));
        EXPECT_EQ(item.m_nId, row.m_nId);
        EXPECT_EQ(item.m_strClass, row.m_pszClass);
        // A control has either a text or an ordinal. With a text the ordinal must be unset, since
        // an ordinal of 0 would still count as present.
        if (row.m_pszText != nullptr) {
            EXPECT_EQ(item.m_strText, row.m_pszText);
            EXPECT_FALSE(item.m_nTextOrdinal);
        } else {
            // An unset ordinal never equals a set one, so a control that carries a text fails
            // here.
            EXPECT_EQ(item.m_nTextOrdinal, std::optional<WORD>(row.m_nOrdinal));
        }
        EXPECT_EQ(item.m_dwStyle, row.m_dwStyle);
        EXPECT_EQ(item.m_dwExStyle, row.m_dwExStyle);
        EXPECT_EQ(item.m_x, row.m_x);
        EXPECT_EQ(item.m_y, row.m_y);
        EXPECT_EQ(item.m_cx, row.m_cx);
        EXPECT_EQ(item.m_cy, row.m_cy);
    }
}

// Both dialogs share the origin, the empty title and the font, so only styles and size are passed
// in.
void ExpectFrame(const plat::DialogTemplate& dialog, DWORD dwStyle, DWORD dwExStyle, short cx, short cy)
{
    EXPECT_EQ(dialog.m_dwStyle, dwStyle);
    EXPECT_EQ(dialog.m_dwExStyle, dwExStyle);
    EXPECT_EQ(dialog.m_x, 0);
    EXPECT_EQ(dialog.m_y, 0);
    EXPECT_EQ(dialog.m_cx, cx);
    EXPECT_EQ(dialog.m_cy, cy);
    EXPECT_EQ(dialog.m_strTitle, "");
    EXPECT_EQ(dialog.m_strFontName, "MS Sans Serif");
    EXPECT_EQ(dialog.m_nPointSize, 8);
}

TEST(DialogTemplate, SimulationScreen)
{
    const std::optional<plat::DialogTemplate> dialog = plat::FindDialogTemplate(MAKEINTRESOURCE(IDD_GAS));
    ASSERT_TRUE(dialog);
    ExpectFrame(*dialog, 0x920000C0, 0x00040000, 250, 241);
    // Rows are matched by position, not by id: 1007 comes first and 2 second. Accented letters are
    // written as single bytes, such as \xE9.
    ExpectControls(*dialog, {
        {1007, "EDIT", "", 0, 0x50810080, 0, 183, 126, 38, 12},
        {2, "BUTTON", "&Terminer", 0, 0x50010000, 0, 177, 220, 50, 14},
        {1000, "STATIC", "Static", 0, 0x40020000, 0, 6, 43, 144, 191},
        {1002, "msctls_progress32", "Progress1", 0, 0x50000001, 0, 164, 64, 76, 11},
        {1003, "STATIC", "Temp\xE9rature du gaz", 0, 0x50020001, 0, 164, 52, 76, 11},
        {1004, "msctls_updown32", "Spin2", 0, 0x50000041, 0, 70, 31, 20, 8},
        {1005, "STATIC", "Vitesse", 0, 0x50020001, 0, 28, 20, 105, 8},
        {1006, "STATIC", "Nombre de particules", 0, 0x50020001, 0, 164, 111, 76, 11},
        {1008, "STATIC", "Pression du gaz", 0, 0x50020001, 0, 164, 20, 76, 11},
        {1009, "msctls_progress32", "Progress1", 0, 0x50000001, 0, 164, 32, 76, 11},
        {1010, "STATIC", "Static", 0, 0x50020001, 0, 165, 175, 74, 14},
        {1011, "STATIC", "Nombre de chocs en 5 s\nsur la surface 'S'", 0, 0x50020001, 0, 163, 154, 78, 18},
        {1014, "STATIC", "entre 20 et 200", 0, 0x40020001, 0, 163, 138, 78, 8},
        {1015, "STATIC", "Temp\xE9rature et pression d'un gaz parfait", 0, 0x50020001, 0, 0, 2, 249, 13},
    });
}

TEST(DialogTemplate, CatalogueScreen)
{
    const std::optional<plat::DialogTemplate> dialog = plat::FindDialogTemplate(MAKEINTRESOURCE(IDD_CATALOGUE));
    ASSERT_TRUE(dialog);
    ExpectFrame(*dialog, 0x80000040, 0, 535, 366);
    std::vector<ControlRow> rows;
    // Fifteen pictures in three rows of five, spaced 109 across and 101 down. For k = 7 the id is
    // 3507, the ordinal 3806, x is 4 + 109 * 1 = 113 and y is 5 + 101 * 1 = 106.
    for (int k = 1; k <= 15; ++k) {
        rows.push_back({DWORD(3500 + k), "static", nullptr, WORD(3799 + k), 0x5000020E, 0,
                        short(4 + 109 * ((k - 1) % 5)), short(5 + 101 * ((k - 1) / 5)), 90, 90});
    }
    rows.push_back({2600, "button", "Retour", 0, 0x5001000B, 0, 498, 302, 32, 59});
    rows.push_back({3500, "RICHEDIT", "", 0, 0x50A10844, 0x200, 4, 302, 490, 61});
    ExpectControls(*dialog, rows);
}

TEST(DialogTemplate, MissingOrDamagedTemplatesGiveNothing)
{
    EXPECT_FALSE(plat::FindDialogTemplate(MAKEINTRESOURCE(103)));
    // This number belongs to a bitmap, so the lookup must match the type as well as the number.
    EXPECT_FALSE(plat::FindDialogTemplate(MAKEINTRESOURCE(IDB_PLATE)));

    HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(IDD_GAS), RT_DIALOG);
    ASSERT_NE(resource, nullptr);
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
    const std::vector<BYTE> whole(data, data + SizeofResource(nullptr, resource));
    // The untouched bytes must parse first, or the refusals below would prove nothing.
    ASSERT_TRUE(plat::ParseDialogTemplate(whole));
    // Every cut short of the whole template must be refused, never over-read.
    for (std::size_t nSize = 0; nSize < whole.size(); ++nSize) {
        const std::vector<BYTE> cut(whole.begin(), whole.begin() + std::ptrdiff_t(nSize));
        EXPECT_FALSE(plat::ParseDialogTemplate(cut)) << nSize << " bytes";
    }
    std::vector<BYTE> wrongVersion = whole;
    // One byte differs from a template that has just parsed, so the refusal can only come from it.
    wrongVersion[0] = 9;
    EXPECT_FALSE(plat::ParseDialogTemplate(wrongVersion));
}

}  // namespace
