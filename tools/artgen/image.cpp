/*
 * Turns a canvas into finished pixels over a ground colour, and copies palette pictures onto such
 * pixels with one colour left out.
 */
#include "tools/artgen/image.h"

namespace artgen {

Image Flatten(const Canvas& canvas, Rgb ground)
{
    Image image(canvas.Width(), canvas.Height(), {});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = ToBytes(canvas.Over(x, y, ground));
    return image;
}

Image FlattenKeyed(const Canvas& canvas, Rgb ground, Rgb8 key)
{
    // Blends everything first, so partly covered edge pixels keep their mix with the ground and
    // only untouched ones are replaced.
    Image image = Flatten(canvas, ground);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (canvas.Coverage(x, y) <= 0)
                image.At(x, y) = key;
    return image;
}

void DrawKeyed(Image& target, const IndexedImage& picture, int x, int y, Rgb8 key)
{
    // Compares colours, not palette indices, so every entry equal to the key is skipped.
    for (int v = 0; v < picture.height; ++v) {
        for (int u = 0; u < picture.width; ++u) {
            const int tx = x + u, ty = y + v;
            const Rgb8 c = picture.At(u, v);
            if (tx >= 0 && ty >= 0 && tx < target.width && ty < target.height && c != key)
                target.At(tx, ty) = c;
        }
    }
}

}  // namespace artgen
