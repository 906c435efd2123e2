#include "widgets/PictureScaling.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// One target pixel's share of the source along one axis: the source pixels it covers
// and their weights, in units of 1/targetLength of a source pixel. The weights of every
// target pixel add up to sourceLength.
struct Coverage {
    int first = 0;
    std::vector<int> weights;
};

std::vector<Coverage> coverages(int sourceLength, int targetLength) {
    std::vector<Coverage> result(static_cast<std::size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t) {
        // Target pixel t spans [t * sourceLength, (t + 1) * sourceLength), source pixel s
        // spans [s * targetLength, (s + 1) * targetLength), both in the same units.
        const long long begin = static_cast<long long>(t) * sourceLength;
        const long long end = begin + sourceLength;
        Coverage& coverage = result[static_cast<std::size_t>(t)];
        coverage.first = static_cast<int>(begin / targetLength);
        for (int s = coverage.first; s < sourceLength && static_cast<long long>(s) * targetLength < end; ++s) {
            const long long from = std::max(begin, static_cast<long long>(s) * targetLength);
            const long long to = std::min(end, static_cast<long long>(s + 1) * targetLength);
            coverage.weights.push_back(static_cast<int>(to - from));
        }
    }
    return result;
}

// Blue, green and red of a pixel, summed with weights.
struct Channels {
    unsigned long long blue = 0, green = 0, red = 0;

    void add(uint32_t pixel, unsigned long long weight) {
        blue += (pixel & 0xFF) * weight;
        green += (pixel >> 8 & 0xFF) * weight;
        red += (pixel >> 16 & 0xFF) * weight;
    }
    // The mean, rounded to the nearest, for weights that add up to total.
    uint32_t mean(unsigned long long total) const {
        const auto channel = [total](unsigned long long sum) {
            return static_cast<uint32_t>((sum + total / 2) / total);
        };
        return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
    }
};

}  // namespace

PixelImage scaledPicture(const PixelImage& source, int width, int height) {
    PixelImage target;
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0)
        return target;
    target.allocate(width, height);
    const std::vector<Coverage> columns = coverages(source.width, width);
    const std::vector<Coverage> rows = coverages(source.height, height);
    const unsigned long long total = static_cast<unsigned long long>(source.width) * source.height;
    for (int row = 0; row < height; ++row) {
        const Coverage& across = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < width; ++column) {
            const Coverage& along = columns[static_cast<std::size_t>(column)];
            Channels sum;
            for (std::size_t r = 0; r < across.weights.size(); ++r)
                for (std::size_t c = 0; c < along.weights.size(); ++c)
                    sum.add(source.at(along.first + static_cast<int>(c), across.first + static_cast<int>(r)),
                            static_cast<unsigned long long>(across.weights[r]) * along.weights[c]);
            target.at(column, row) = sum.mean(total);
        }
    }
    return target;
}
