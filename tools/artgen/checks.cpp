/*
 * Verifies that a picture can be drawn with its key colour transparent. CheckKeyed has Background
 * flood the key-coloured area inward from the four edges, then scans the pixels and throws at the
 * first one that breaks a rule.
 */
#include "tools/artgen/checks.h"

#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

// Farther than any shade a viewer might take for the key colour.
constexpr int kMinDistance2 = 120 * 120;

// Marks the key-coloured pixels that are joined to the picture's edge through key pixels.
std::vector<bool> Background(const IndexedImage& picture, Rgb8 key)
{
    const int w = picture.width, h = picture.height;
    std::vector<bool> reached(std::size_t(w) * std::size_t(h));
    std::vector<std::pair<int, int>> pending;
    const auto visit = [&](int x, int y) {
        // For a coordinate outside the picture this index is meaningless, but the bounds tests
        // below come before its use.
        const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
        if (x >= 0 && y >= 0 && x < w && y < h && !reached[i] && picture.At(x, y) == key) {
            // Marked when queued, not when taken off, so a pixel enters the list at most once and
            // the loop ends.
            reached[i] = true;
            pending.emplace_back(x, y);
        }
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    // Only the four direct neighbours count: a key pixel that touches the background just at a
    // corner is reported as inside the picture.
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    return reached;
}

}  // namespace

void CheckKeyed(const std::string& name, const IndexedImage& picture, Rgb8 key)
{
    // Needs a picture of at least one pixel.
    if (picture.At(0, 0) != key)
        throw std::logic_error(name + ": the top-left pixel is not the key colour");
    const std::vector<bool> background = Background(picture, key);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb8 c = picture.At(x, y);
            const bool isBackground = background[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
            if (c == key && !isBackground)
                throw std::logic_error(name + ": key colour inside the picture");
            // The limit is 14400 in squared distance: a colour that differs by 120 in one channel
            // alone passes, one that differs by 119 fails.
            if (c != key && Distance2(c, key) < kMinDistance2)
                throw std::logic_error(name + ": a colour close to the key colour");
        }
    }
}

}  // namespace artgen
