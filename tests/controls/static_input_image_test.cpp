// Statics under the mouse (transparent without SS_NOTIFY, STN_CLICKED with
// it) and bitmap statics (sized to the picture, or keeping their size and
// centring it).
#include "platform/afx/static.h"
#include "resources/resource.h"
#include "tests/controls/text_control_fixture.h"

using StaticInput = TextControlTest;
using StaticImage = TextControlTest;

TEST_F(StaticInput, WithoutNotifyTheMousePassesToTheWindowBelowWithItClicksAreReported)
{
    for (const bool notify : {false, true}) {
        SCOPED_TRACE(notify ? "SS_NOTIFY" : "plain");
        // Without this, messages logged in the first round would count in the second.
        Log().clear();
        // Siblings made later lie below the earlier ones, as in a dialog.
        const HWND label = Control("STATIC", "Cliquer", SS_CENTER | (notify ? SS_NOTIFY : 0), {10, 10, 110, 40}, 3501);
        const HWND below = Child(parent, {10, 10, 110, 40}, 5);
        // The point lies inside both windows, which share one rectangle, so only the label's style
        // decides which of them gets the click.
        display.Click({60, 25});
        Play();
        EXPECT_EQ(Count(below, WM_LBUTTONDOWN), notify ? 0 : 1);
        EXPECT_EQ(Commands(label), notify ? std::vector<UINT>{STN_CLICKED} : std::vector<UINT>{});
        // Hit testing has to agree with the click: a static without SS_NOTIFY reports itself as
        // transparent, and the search goes on to the window beneath.
        EXPECT_EQ(WindowFromPoint({60, 25}), notify ? label : below);
        DestroyWindow(label);
        DestroyWindow(below);
        // A second keeps the two clicks, made at the same point, further apart than the usual
        // double-click time of half a second.
        display.Pause(1000);
    }
}

namespace {

constexpr COLORREF kCorner = RGB(0, 255, 0);
constexpr COLORREF kLeft = RGB(255, 0, 0);
constexpr COLORREF kRight = RGB(0, 0, 255);

// 20 x 10: red on the left half, blue on the right, a green top-left pixel.
plat::OwnedGdi<HBITMAP> Picture()
{
    // A 32-bit pixel is 0xRRGGBB, whereas a COLORREF keeps red in its lowest byte. Red is
    // therefore 0xFF0000 here but 0x0000FF as kLeft.
    std::vector<std::uint32_t> pixels(200);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            pixels[std::size_t(y * 20 + x)] = x < 10 ? 0xFF0000u : 0x0000FFu;
    pixels[0] = 0x00FF00u;
    // CreateBitmap copies the pixels, so the vector may end with this function.
    return plat::OwnedGdi<HBITMAP>(CreateBitmap(20, 10, 1, 32, pixels.data()));
}

SIZE SizeOf(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

TEST_F(StaticImage, CentreImageKeepsTheSizeAndCentresThePictureOverItsCornerColour)
{
    const auto picture = Picture();
    const HWND tile = Control("STATIC", "", SS_BITMAP | SS_CENTERIMAGE, {10, 10, 70, 50});
    // The message returns the picture set before, and the control has none yet.
    EXPECT_EQ(SendMessage(tile, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get())), 0);
    EXPECT_EQ(SendMessage(tile, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(picture.get()));
    Show();
    EXPECT_EQ(SizeOf(tile).cx, 60);
    EXPECT_EQ(SizeOf(tile).cy, 40);
    // The picture at (20, 15) in the control.
    EXPECT_EQ(ScreenAt(30, 25), kCorner);
    EXPECT_EQ(ScreenAt(31, 26), kLeft);
    EXPECT_EQ(ScreenAt(49, 34), kRight);
    // One pixel past the picture's last, so already the surround, filled with the colour of its
    // top-left pixel.
    EXPECT_EQ(ScreenAt(50, 35), kCorner);
    EXPECT_EQ(ScreenAt(11, 11), kCorner) << "around the picture";
    EXPECT_EQ(ScreenAt(70, 30), kBack) << "nothing outside the control";
}

TEST_F(StaticImage, WithoutCentreImageTheControlTakesThePicturesSize)
{
    const auto picture = Picture();
    const auto other = Picture();
    const HWND image = Control("STATIC", "", SS_BITMAP, {10, 60, 70, 100});
    SendMessage(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
    // The control shrinks from 60 x 40 to the picture's size while its top-left corner stays at
    // (10, 60).
    EXPECT_EQ(SizeOf(image).cx, 20);
    EXPECT_EQ(SizeOf(image).cy, 10);
    Show();
    EXPECT_EQ(ScreenAt(10, 60), kCorner);
    EXPECT_EQ(ScreenAt(29, 69), kRight);
    // This point was inside the control before it shrank, so the background must show here again.
    EXPECT_EQ(ScreenAt(30, 70), kBack);

    // The class library's calls; the previous picture comes back, undeleted,
    // and the last one outlives the control.
    CStatic wrapper;
    wrapper.Attach(image);
    EXPECT_EQ(wrapper.GetBitmap(), picture.get());
    EXPECT_EQ(wrapper.SetBitmap(other.get()), picture.get());
    wrapper.DestroyWindow();
    BITMAP info{};
    // GetObject fills the structure only for a live handle, so the full size returned proves that
    // the bitmap still exists.
    EXPECT_EQ(GetObject(picture.get(), sizeof info, &info), int(sizeof info));
    EXPECT_EQ(GetObject(other.get(), sizeof info, &info), int(sizeof info));
    // The window is gone by now, and a message to a destroyed window returns 0.
    EXPECT_EQ(SendMessage(image, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

TEST_F(StaticImage, ABitmapStaticLoadsTheResourceItsTextNames)
{
    // "#" and a decimal number as the text stand for an integer resource id instead of a name.
    const std::string name = "#" + std::to_string(IDB_TILE_FIRST);
    const HWND tile = Control("STATIC", name.c_str(), SS_BITMAP | SS_CENTERIMAGE | SS_NOTIFY, {10, 10, 160, 160});
    const auto image = reinterpret_cast<HBITMAP>(SendMessage(tile, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(image, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObject(image, sizeof info, &info), int(sizeof info));
    EXPECT_GT(info.bmWidth, 0);
    // SS_CENTERIMAGE keeps the 150 pixels asked for, whatever the picture's width; without it, the
    // second control below takes the bitmap's own size.
    EXPECT_EQ(SizeOf(tile).cx, 150);

    const HWND sized = Control("STATIC", name.c_str(), SS_BITMAP, {10, 10, 160, 160}, 2);
    EXPECT_EQ(SizeOf(sized).cx, info.bmWidth);
    EXPECT_EQ(SizeOf(sized).cy, info.bmHeight);
}
