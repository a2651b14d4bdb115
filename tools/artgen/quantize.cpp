/*
 * Turns a picture into a palette and one byte of index per pixel. Quantize counts the colours
 * outside the exact list; if they outnumber the free entries, it splits them by median cut,
 * refines the cluster means and gives each colour its nearest mean. WithPalette takes a ready
 * palette instead. Both first build a map from colour to index and leave the pixels to MapPixels,
 * which needs every colour of the picture in that map.
 */
#include "tools/artgen/quantize.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {

struct Entry {
    Rgb8 color;
    long count;
};

using Cluster = std::vector<Entry>;

int Channel(Rgb8 c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

// The cluster must hold at least one entry, since both iterators are dereferenced.
int Range(const Cluster& cluster, int axis)
{
    const auto [lo, hi] = std::minmax_element(cluster.begin(), cluster.end(), [axis](const Entry& a, const Entry& b) {
        return Channel(a.color, axis) < Channel(b.color, axis);
    });
    return Channel(hi->color, axis) - Channel(lo->color, axis);
}

int WidestAxis(const Cluster& cluster)
{
    // The comparison is strict, so on a tie red wins over green and green over blue.
    int best = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (Range(cluster, axis) > Range(cluster, best))
            best = axis;
    return best;
}

// Weighted by pixel count: a colour seen three times pulls three times as hard as one seen once.
Rgb Mean(const Cluster& cluster)
{
    Rgb sum;
    long total = 0;
    for (const Entry& e : cluster) {
        sum = sum + ToReal(e.color) * double(e.count);
        total += e.count;
    }
    return sum * (1.0 / double(total));
}

// Splits the cluster with the widest spread at its weighted median until there are enough.
std::vector<Cluster> MedianCut(Cluster all, std::size_t size)
{
    std::vector<Cluster> clusters{std::move(all)};
    while (clusters.size() < size) {
        auto widest = std::max_element(clusters.begin(), clusters.end(), [](const Cluster& a, const Cluster& b) {
            return Range(a, WidestAxis(a)) < Range(b, WidestAxis(b));
        });
        // The colours are distinct, so if even the widest cluster has one entry, all of them do
        // and nothing is left to split.
        if (widest->size() < 2)
            break;
        const int axis = WidestAxis(*widest);
        std::stable_sort(widest->begin(), widest->end(), [axis](const Entry& a, const Entry& b) {
            return Channel(a.color, axis) < Channel(b.color, axis);
        });
        long total = 0;
        for (const Entry& e : *widest)
            total += e.count;
        // Both halves keep at least one entry. Counts 5, 1, 1 cut after the first, as 5 * 2 is
        // already over 7; counts 1, 1, 6 cut after the second, where the size limit stops the
        // loop.
        std::size_t cut = 1;
        for (long seen = widest->front().count; cut + 1 < widest->size() && seen * 2 < total; ++cut)
            seen += (*widest)[cut].count;
        Cluster upper(widest->begin() + long(cut), widest->end());
        widest->resize(cut);
        // This comes last because growing the vector can invalidate widest.
        clusters.push_back(std::move(upper));
    }
    return clusters;
}

double Distance2(Rgb a, Rgb b)
{
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

std::size_t Nearest(const std::vector<Rgb>& centres, Rgb c)
{
    std::size_t best = 0;
    for (std::size_t k = 1; k < centres.size(); ++k)
        if (Distance2(centres[k], c) < Distance2(centres[best], c))
            best = k;
    return best;
}

// Each k-means round assigns every colour to its nearest centre, then moves the centres to the
// weighted means of what they received.
std::vector<Rgb> Refine(const Cluster& all, std::vector<Rgb> centres)
{
    for (int round = 0; round < 12; ++round) {
        std::vector<Rgb> sums(centres.size());
        std::vector<double> weights(centres.size());
        for (const Entry& e : all) {
            const std::size_t k = Nearest(centres, ToReal(e.color));
            sums[k] = sums[k] + ToReal(e.color) * double(e.count);
            weights[k] += double(e.count);
        }
        // A centre that attracted no colour stays where it was, which also avoids a division by
        // zero.
        for (std::size_t k = 0; k < centres.size(); ++k)
            if (weights[k] > 0)
                centres[k] = sums[k] * (1 / weights[k]);
    }
    return centres;
}

IndexedImage MapPixels(const Image& image, std::vector<Rgb8> palette, const std::map<Rgb8, std::uint8_t>& index)
{
    IndexedImage out{image.width, image.height, std::move(palette), {}};
    out.indices.reserve(image.pixels.size());
    for (const Rgb8& c : image.pixels)
        out.indices.push_back(index.at(c));
    return out;
}

}  // namespace

IndexedImage Quantize(const Image& image, int size, const std::vector<Rgb8>& exact)
{
    std::map<Rgb8, long> counts;
    for (const Rgb8& c : image.pixels)
        if (std::find(exact.begin(), exact.end(), c) == exact.end())
            ++counts[c];

    std::vector<Rgb8> palette = exact;
    std::map<Rgb8, std::uint8_t> index;
    for (std::size_t k = 0; k < exact.size(); ++k)
        index[exact[k]] = std::uint8_t(k);

    Cluster all;
    for (const auto& [color, count] : counts)
        all.push_back({color, count});
    // The subtraction is unsigned: a size below exact.size() would wrap to a huge number.
    const std::size_t room = std::size_t(size) - exact.size();
    // When the colours fit, each keeps its exact value and no averaging takes place.
    if (all.size() <= room) {
        for (const Entry& e : all) {
            index[e.color] = std::uint8_t(palette.size());
            palette.push_back(e.color);
        }
        return MapPixels(image, std::move(palette), index);
    }

    std::vector<Rgb> centres;
    for (const Cluster& cluster : MedianCut(all, room))
        centres.push_back(Mean(cluster));
    centres = Refine(all, std::move(centres));
    for (const Rgb& c : centres)
        palette.push_back(ToBytes(c));
    // Centre k sits right after the exact colours: with 2 of those, nearest centre 3 becomes index
    // 5.
    for (const Entry& e : all)
        index[e.color] = std::uint8_t(exact.size() + Nearest(centres, ToReal(e.color)));
    return MapPixels(image, std::move(palette), index);
}

IndexedImage WithPalette(const Image& image, std::vector<Rgb8> palette)
{
    std::map<Rgb8, std::uint8_t> index;
    // Counting down lets the lowest index win when the palette repeats a colour.
    for (std::size_t k = palette.size(); k-- > 0;)
        index[palette[k]] = std::uint8_t(k);
    for (const Rgb8& c : image.pixels)
        if (!index.contains(c))
            throw std::invalid_argument("colour missing from the fixed palette");
    return MapPixels(image, std::move(palette), index);
}

}  // namespace artgen
