// Whole-number scaling for large screens: the program draws a logical screen,
// the real one divided by a whole factor k, and each logical pixel shows as a
// k x k block, crisp. Nothing above the display knows k.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/types.h"
#include "platform/display/screen_options.h"
#include "platform/gdi/surface.h"

namespace plat {

inline constexpr int kMaxScale = 8;

// The largest k that leaves a logical screen of at least 1920 x 1080 (1 below that).
int DefaultScale(SIZE real);
// The logical screen of a real one at k: real / k, at least one pixel each way.
SIZE LogicalSize(SIZE real, int scale);

// How the program shows on a screen of that size, as the options ask: k, the
// logical screen, and the real size it takes (the screen's, or the window's).
struct ScreenLayout {
    int scale;
    SIZE logical;
    SIZE shown;
};
ScreenLayout ChooseLayout(SIZE real, const ScreenOptions& options);

// Where the logical screen lies on the real one: centred, each pixel k x k.
class ScreenView {
public:
    ScreenView(SIZE logical, SIZE real, int scale);

    // The real screen changed size: the same logical screen, centred, at the
    // largest k that fits it (1 when none does; the middle then shows).
    void Refit(SIZE real);

    SIZE Logical() const { return m_logical; }
    SIZE Real() const { return m_real; }
    int Scale() const { return m_scale; }
    // The real position of the logical screen's top left corner; negative
    // when the logical screen is larger than the real one.
    POINT Origin() const { return m_origin; }

    // A real position as a logical one; over the border it lies outside the
    // logical screen.
    POINT ToLogical(POINT real) const;
    // The real rectangle a logical one covers, clipped to the real screen.
    RECT ToReal(const RECT& logical) const;
    // The real rectangles around the logical screen's picture, if any.
    std::vector<RECT> Border() const;

    // Shows a logical area in real pixels (32-bit rows, pitch bytes apart),
    // each logical pixel as a k x k block: the pixels of source, whose (0, 0)
    // lies at origin on the logical screen, read a row at a time into scratch
    // (room for a row of the logical screen) where the source needs it.
    void Show(const Surface& source, POINT origin, const RECT& area, std::uint32_t* target, std::size_t pitch,
              std::uint32_t* scratch) const;
    // Fills the real pixels of a logical area with one pixel.
    void Fill(const RECT& area, std::uint32_t pixel, std::uint32_t* target, std::size_t pitch) const;

private:
    void Centre();
    // The logical pixels of the area that show, and the real rectangle they take.
    struct Shown {
        RECT logical;
        RECT real;
    };
    Shown Visible(const RECT& area) const;

    SIZE m_logical;
    SIZE m_real;
    int m_scale;
    POINT m_origin{};
};

}  // namespace plat
