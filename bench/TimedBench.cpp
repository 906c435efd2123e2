// The shared cases timed by a plain loop, for the Windows build, which has no Google
// Benchmark: each figure is the median of several batches of about 20 ms. On Windows a
// saver tick includes its 38 paints, each a SetDIBitsToDevice of the display picture into
// a 32-bit bitmap in memory, as the saver's paint without a window on the screen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/FilterCases.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr int batchesPerFigure = 7;
constexpr double batchSeconds = 0.02;

double secondsOf(PreparedCase& prepared, long runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (long k = 0; k < runs; ++k)
        prepared.runOnce();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double nanosecondsPerPixel(PreparedCase& prepared)
{
    long runs = 1;
    prepared.runOnce();
    while (secondsOf(prepared, runs) < batchSeconds)
        runs *= 2;
    std::vector<double> batches;
    for (int b = 0; b < batchesPerFigure; ++b)
        batches.push_back(secondsOf(prepared, runs) / runs / prepared.workingPixels() * 1e9);
    std::nth_element(batches.begin(), batches.begin() + batches.size() / 2, batches.end());
    return batches[batches.size() / 2];
}

#ifdef _WIN32
// A memory device context holding a 32-bit bitmap of the largest display picture.
class MemoryScreen {
public:
    MemoryScreen()
    {
        const PictureSize largest = saverSizes().back();
        BITMAPINFO info = bitmapInfo(largest.width, largest.height);
        void* bits = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(dc, bitmap);
    }
    ~MemoryScreen()
    {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    static BITMAPINFO bitmapInfo(int width, int height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;   // bottom-up
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        return info;
    }

    HDC dc;
    HBITMAP bitmap;
};

MemoryScreen* screen = nullptr;

void paintDisplay(const SpView& view)
{
    const int width = 2 * view.workWidth;
    const int height = 2 * view.workHeight;
    const BITMAPINFO info = MemoryScreen::bitmapInfo(width, height);
    SetDIBitsToDevice(screen->dc, 0, 0, width, height, 0, 0, 0, height, view.displayBuffer, &info,
                      DIB_RGB_COLORS);
}
#endif

}  // namespace

int main()
{
    PaintFunction paint = nullptr;
#ifdef _WIN32
    MemoryScreen memoryScreen;
    screen = &memoryScreen;
    paint = paintDisplay;
#endif
    Figures figures;
    for (const BenchCase& c : benchCases()) {
        for (size_t s = 0; s < saverSizes().size(); ++s) {
            PreparedCase prepared(c.name, saverSizes()[s], paint);
            figures[{c.name, s}] = nanosecondsPerPixel(prepared);
        }
        std::fprintf(stderr, ".");
    }
    std::fprintf(stderr, "\n");
    printSummary(figures, paint != nullptr, stdout);
}
