// Painting: invalid areas, erasing, the update rectangle as the clip, the
// frame, composing the windows on the screen, and what is closed once it is shown.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/gdi/font_files.h"
#include "tests/user/window_fixture.h"

using Painting = WindowTest;

namespace {

// Saturated colours that differ from the black of an empty screen, so a pixel that nobody painted
// cannot pass for one of them.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

}  // namespace

TEST_F(Painting, InvalidateAsksForAnEraseOnlyWhenTold)
{
    const HWND hwnd = Popup({0, 0, 100, 100});
    // Gets the first paint out of the way, so that what follows comes from the invalidation under
    // test.
    Drain();
    for (const BOOL erase : {TRUE, FALSE}) {
        SCOPED_TRACE(erase);
        Log().clear();
        const RECT rect{10, 20, 30, 40};
        InvalidateRect(hwnd, &rect, erase);
        RECT update;
        EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
        EXPECT_EQ(update.left, 10);
        EXPECT_EQ(update.bottom, 40);
        Drain();
        // WM_ERASEBKGND is logged after WM_PAINT because it is sent from inside the paint handler,
        // when painting begins.
        EXPECT_EQ(MessagesOf(hwnd), (erase ? std::vector<UINT>{WM_PAINT, WM_ERASEBKGND} : std::vector<UINT>{WM_PAINT}));
        // Painting has validated the window, so there is no update rectangle left.
        EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
    }
}

TEST_F(Painting, TheUpdateRectangleClipsThePaint)
{
    const HWND hwnd = Popup({0, 0, 100, 100});
    // A full red paint first, so that pixels outside the later update rectangle have a known
    // colour to keep.
    PaintWith(hwnd, kRed);
    Drain();
    m_paintColors[hwnd] = kBlue;
    const RECT rect{10, 10, 20, 20};
    InvalidateRect(hwnd, &rect, FALSE);
    RECT seen{};
    // The handler fills the whole client area on purpose: if the clip were missing, the entire
    // window would turn blue and the pixel checks below would show it.
    On(WM_PAINT, [&](HWND self, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(self, &ps);
        seen = ps.rcPaint;
        const RECT all{0, 0, 100, 100};
        const HBRUSH brush = CreateSolidBrush(kBlue);
        FillRect(hdc, &all, brush);
        DeleteObject(brush);
        EndPaint(self, &ps);
        return LRESULT(0);
    });
    Drain();
    ComposeForTest();
    EXPECT_EQ(seen.left, 10);
    EXPECT_EQ(seen.right, 20);
    EXPECT_EQ(ScreenAt(10, 10), kBlue);
    EXPECT_EQ(ScreenAt(19, 19), kBlue);
    // Right and bottom edges are exclusive: for the rectangle from 10 to 20, pixel 19 is painted
    // and pixel 20 keeps its red.
    EXPECT_EQ(ScreenAt(20, 19), kRed);
    EXPECT_EQ(ScreenAt(9, 10), kRed);
}

TEST_F(Painting, TheClassBrushErasesAndSystemColourBrushesWork)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "BrushWindow";
    // A system colour stands in for a brush handle as its index plus one, so that index 0 is not
    // mistaken for no brush. It is not a brush object, so there is nothing to delete.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_ACTIVECAPTION + 1));
    RegisterClass(&wc);
    // These numbers are position and size, not edges as in Popup: 5 plus 20 makes pixel 24 the
    // last one covered and 25 the first outside.
    CreateWindowEx(0, "BrushWindow", "", WS_POPUP | WS_VISIBLE, 5, 5, 20, 20, nullptr, nullptr, nullptr, nullptr);
    ComposeForTest();
    EXPECT_EQ(ScreenAt(5, 5), RGB(0, 0, 128));
    EXPECT_EQ(ScreenAt(24, 24), RGB(0, 0, 128));
    EXPECT_EQ(ScreenAt(25, 25), RGB(0, 0, 0)) << "nothing on the screen there";
}

TEST_F(Painting, ChildrenPaintOverTheirParentAfterIt)
{
    const HWND parent = Popup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    const HWND child = Child(parent, {10, 10, 30, 30}, 1);
    PaintWith(parent, kRed);
    // PaintWith is called once, for the parent; an entry in the colour map is enough to give the
    // child a colour of its own.
    m_paintColors[child] = kGreen;
    ComposeForTest();
    EXPECT_EQ(ScreenAt(10, 10), kGreen);
    EXPECT_EQ(ScreenAt(9, 10), kRed);
    Log().clear();
    // Invalidating the parent must bring the child a repaint as well, or the parent's new paint
    // could be left covering it. The frame and erase messages are filtered out of the comparison
    // below.
    InvalidateRect(parent, nullptr, FALSE);
    ComposeForTest();
    EXPECT_EQ(MessagesOf(child, {WM_NCPAINT, WM_ERASEBKGND}), std::vector<UINT>{WM_PAINT});
    EXPECT_EQ(ScreenAt(29, 29), kGreen);
    // Hiding the child exposes part of the parent, which has to repaint there without being
    // invalidated by the test.
    ShowWindow(child, SW_HIDE);
    ComposeForTest();
    EXPECT_EQ(ScreenAt(10, 10), kRed) << "the parent repaints where a hidden child was";
}

TEST_F(Painting, UpdateWindowPaintsAtOnceAndValidatedWindowsDoNot)
{
    const HWND hwnd = Popup({0, 0, 100, 100});
    Drain();
    InvalidateRect(hwnd, nullptr, FALSE);
    Log().clear();
    // The paint is sent during this call; the loop has not run when the count is checked.
    UpdateWindow(hwnd);
    EXPECT_EQ(Count(hwnd, WM_PAINT), 1);
    // Validating takes back the request before the loop sees it, the erase included.
    InvalidateRect(hwnd, nullptr, TRUE);
    ValidateRect(hwnd, nullptr);
    Log().clear();
    Drain();
    EXPECT_EQ(Count(hwnd, WM_PAINT), 0);
}

// Waits look for a window to paint only while some window is invalid: each
// window that goes valid, or goes, counts once, so none left invalid is missed.
TEST_F(Painting, EveryWindowLeftInvalidIsPaintedWhateverHappenedToTheOthers)
{
    const HWND valid = Popup({0, 0, 10, 10});
    const HWND destroyedValid = Popup({20, 0, 30, 10});
    const HWND destroyedInvalid = Popup({40, 0, 50, 10});
    const HWND twice = Popup({60, 0, 70, 10});
    const HWND last = Popup({80, 0, 90, 10});
    Drain();
    // Four windows become invalid here; the second call for the same window must not count it
    // again.
    for (const HWND hwnd : {valid, destroyedInvalid, twice, twice, last})
        InvalidateRect(hwnd, nullptr, FALSE);
    // Validating twice must count once. Of the four invalid windows, this one, the destroyed one
    // and the one updated below go, which leaves one. If the repeated validation, or the end of a
    // window that was already valid, were counted too, the total would reach zero and the last
    // window would stay unpainted.
    ValidateRect(valid, nullptr);
    ValidateRect(valid, nullptr);
    DestroyWindow(destroyedValid);
    DestroyWindow(destroyedInvalid);
    UpdateWindow(twice);
    Log().clear();
    Drain();
    EXPECT_EQ(Count(valid, WM_PAINT), 0);
    EXPECT_EQ(Count(twice, WM_PAINT), 0);
    EXPECT_EQ(Count(last, WM_PAINT), 1);
    // A window that was already painted can become invalid again and is found again.
    InvalidateRect(twice, nullptr, FALSE);
    Drain();
    EXPECT_EQ(Count(twice, WM_PAINT), 1);
}

TEST_F(Painting, AHandlerThatNeverPaintsIsNotAskedForever)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    // The handler returns without BeginPaint, so it does not validate the window itself. If the
    // request stayed open, the loop would send WM_PAINT again and again and Drain would not
    // return.
    On(WM_PAINT, [](HWND, WPARAM, LPARAM) { return LRESULT(0); });
    Drain();
    EXPECT_EQ(Count(hwnd, WM_PAINT), 1);
}

TEST_F(Painting, ABorderIsOneBlackPixel)
{
    const HWND hwnd = Popup({10, 10, 40, 30}, WS_POPUP | WS_VISIBLE | WS_BORDER);
    PaintWith(hwnd, RGB(255, 255, 192));
    ComposeForTest();
    // The border lies inside the window's rectangle. From 10 to 40 and 10 to 30, it takes columns
    // 10 and 39 and rows 10 and 29, and the client area is left with 11 to 38 by 11 to 28.
    EXPECT_EQ(ScreenAt(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(ScreenAt(39, 29), RGB(0, 0, 0));
    EXPECT_EQ(ScreenAt(11, 11), RGB(255, 255, 192));
    EXPECT_EQ(ScreenAt(38, 28), RGB(255, 255, 192));
}

TEST_F(Painting, TheScreenShowsTheWindowsInZOrder)
{
    const HWND below = Popup({0, 0, 60, 60});
    const HWND above = Popup({30, 30, 90, 90});
    PaintWith(below, kRed);
    m_paintColors[above] = kBlue;
    ComposeForTest();
    EXPECT_EQ(ScreenAt(45, 45), kBlue);
    // Remembered so that the check below can tell that a change of Z order alone puts a new frame
    // on the screen.
    const int presents = display.PresentCount();
    SetWindowPos(below, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ComposeForTest();
    // The windows overlap from 30 to 59 in both directions, so (45, 45) shows whichever is on top,
    // while (80, 80) belongs to the blue one alone.
    EXPECT_EQ(ScreenAt(45, 45), kRed);
    EXPECT_EQ(ScreenAt(80, 80), kBlue);
    EXPECT_GT(display.PresentCount(), presents);
    DestroyWindow(below);
    ComposeForTest();
    // Destroying the top window clears what it alone covered and uncovers the other in the
    // overlap.
    EXPECT_EQ(ScreenAt(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(ScreenAt(45, 45), kBlue);
}

TEST_F(Painting, AScreenshotIsWrittenAsABitmapFile)
{
    const HWND hwnd = Popup({0, 0, 4, 2});
    // Three different channel values, so that a swapped byte order shows.
    PaintWith(hwnd, RGB(10, 20, 30));
    ComposeForTest();
    const std::string path = ::testing::TempDir() + "tourbelin_screenshot.bmp";
    ASSERT_TRUE(display.WriteScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Removed before the checks, so that a failing one leaves no file behind.
    std::remove(path.c_str());
    // Bitmap rows are padded to a multiple of 4 bytes; 320 pixels of 3 bytes make 960, which needs
    // no padding. With the 54 bytes of headers, the file is 54 + 960 * 240 = 230454 bytes long.
    const std::size_t rowBytes = 320 * 3;
    ASSERT_EQ(bytes.size(), 54 + rowBytes * 240);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // Rows are stored bottom-up; the top-left pixel is in the last row, blue first.
    const std::size_t topLeft = 54 + rowBytes * 239;
    EXPECT_EQ(bytes[topLeft], 30);
    EXPECT_EQ(bytes[topLeft + 1], 20);
    EXPECT_EQ(bytes[topLeft + 2], 10);
    // A path that cannot be opened is reported by the return value.
    EXPECT_FALSE(display.WriteScreenshot("/nonexistent-dir/shot.bmp"));
}

// Once a frame is shown nothing draws until the next: the fonts' files are
// closed then, and the next frame's text, with glyphs not drawn before, opens
// them again.
TEST_F(Painting, TheFontFilesCloseOnceAFrameIsShown)
{
    const HWND hwnd = Popup({0, 0, 200, 40});
    const char* text = "Pression";
    // The text is captured by reference: pointing it at another string below changes what the next
    // paint draws, with the same handler.
    On(WM_PAINT, [&text](HWND self, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(self, &ps);
        TextOut(hdc, 2, 2, text, int(std::strlen(text)));
        EXPECT_EQ(plat::OpenFaceCount(), 1) << "drawing text opens its face";
        EndPaint(self, &ps);
        return LRESULT(0);
    });
    ComposeForTest();
    EXPECT_EQ(plat::OpenFaceCount(), 0);
    // The accented letter and several others do not occur in the first text, so their glyphs have
    // to come from the font file, which the handler's own check expects to be open again.
    text = "Temp\xE9rature";
    InvalidateRect(hwnd, nullptr, TRUE);
    ComposeForTest();
    EXPECT_EQ(plat::OpenFaceCount(), 0);
}
