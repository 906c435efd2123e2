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

// Blue, green and red, each a sum of weighted channel values: at most 255 times the
// source's pixel count, which fits 32 bits for the pictures scaledPicture takes, and the
// 32-bit program divides those at one instruction each.
struct Channels {
    uint32_t blue = 0, green = 0, red = 0;
};

}  // namespace

// In two passes, each over one axis: across every source row first, keeping the weighted
// sums whole, then down every target column, so each target pixel costs the few weights
// of its two axes rather than their product, and rounds once, as one pass would.
PixelImage scaledPicture(const PixelImage& source, int width, int height) {
    static_assert(255ull * maxScaledPixels <= UINT32_MAX, "the sums fit their 32 bits");
    PixelImage target;
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0 ||
        static_cast<long long>(source.width) * source.height > maxScaledPixels)
        return target;
    target.allocate(width, height);
    const std::vector<Coverage> columns = coverages(source.width, width);
    const std::vector<Coverage> rows = coverages(source.height, height);

    std::vector<Channels> across(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height));
    for (int row = 0; row < source.height; ++row) {
        Channels* line = &across[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)];
        for (int column = 0; column < width; ++column) {
            const Coverage& along = columns[static_cast<std::size_t>(column)];
            Channels& sum = line[column];
            for (std::size_t c = 0; c < along.weights.size(); ++c) {
                const uint32_t pixel = source.at(along.first + static_cast<int>(c), row);
                const uint32_t weight = static_cast<uint32_t>(along.weights[c]);
                sum.blue += (pixel & 0xFF) * weight;
                sum.green += (pixel >> 8 & 0xFF) * weight;
                sum.red += (pixel >> 16 & 0xFF) * weight;
            }
        }
    }

    const uint32_t total = static_cast<uint32_t>(source.width) * static_cast<uint32_t>(source.height);
    const auto mean = [total](uint32_t sum) { return static_cast<uint32_t>((sum + total / 2) / total); };
    for (int row = 0; row < height; ++row) {
        const Coverage& down = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < width; ++column) {
            Channels sum;
            for (std::size_t r = 0; r < down.weights.size(); ++r) {
                const Channels& part = across[static_cast<std::size_t>(down.first + static_cast<int>(r)) *
                                                  static_cast<std::size_t>(width) +
                                              static_cast<std::size_t>(column)];
                const uint32_t weight = static_cast<uint32_t>(down.weights[r]);
                sum.blue += part.blue * weight;
                sum.green += part.green * weight;
                sum.red += part.red * weight;
            }
            target.at(column, row) = 0xFF000000u | mean(sum.red) << 16 | mean(sum.green) << 8 | mean(sum.blue);
        }
    }
    return target;
}

void repeatPixels(const uint32_t* pixels, int width, int height, PixelImage& target) {
    std::vector<int> sourceColumn(static_cast<std::size_t>(target.width));
    for (int column = 0; column < target.width; ++column)
        sourceColumn[static_cast<std::size_t>(column)] =
            static_cast<int>(static_cast<long long>(column) * width / target.width);
    for (int row = 0; row < target.height; ++row) {
        const uint32_t* from = pixels + static_cast<std::size_t>(static_cast<long long>(row) * height / target.height) *
                                            static_cast<std::size_t>(width);
        uint32_t* to = &target.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(target.width)];
        for (int column = 0; column < target.width; ++column)
            to[column] = from[sourceColumn[static_cast<std::size_t>(column)]];
    }
}
