#include "shell/MonitorBursts.h"

#include <algorithm>
#include <new>

#include "saver/SaverStart.h"
#include "saver/TickRule.h"
#include "ui/PictureOutput.h"

namespace {

PictureRect intersect(const PictureRect& a, const PictureRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void show(HWND window, const uint32_t* pixels, const MonitorPlacement& place, const PictureRect& part) {
    if (part.empty())
        return;
    ui::showPicture(
        window, pixels, place.placement.imageWidth, place.placement.imageHeight,
        ui::PictureDestination::partAt(place.left, place.top, part.left, part.top, part.width(), part.height()));
}

}  // namespace

bool MonitorBursts::start(const MonitorPlacement& where, const SaverSettings& settings) {
    place = where;
    const PicturePlacement& p = place.placement;
    if (!bursts.make(p.view.width, p.view.height, p.withDisplay))
        return false;
    ticksPerPaint = ::ticksPerPaint(p.imageWidth, p.imageHeight);
    ticksUnpainted = 0;
    scaler.reset();
    image = {};
    if (p.scaled) {
        try {
            image.assign(static_cast<size_t>(p.imageWidth) * static_cast<size_t>(p.imageHeight), 0);
            scaler.emplace(p.view.width, p.view.height, p.firstShownLine, p.shownLines, p.imageWidth, p.imageHeight,
                           ImageRows::bottomLineFirst, static_cast<size_t>(p.imageWidth));
        } catch (const std::bad_alloc&) {
            bursts.release();
            image = {};
            return false;
        }
    }
    applySaverSettings(settings, *bursts.engine(), *bursts.view());
    return true;
}

void MonitorBursts::paintWhole(HWND window) {
    const SpView* view = bursts.view();
    if (!view)
        return;
    if (!scaler) {
        show(window, view->displayBuffer, place, place.shown);
        return;
    }
    scaler->scaleAll(view->displayBuffer, image.data());
    show(window, image.data(), place, place.shown);
}

void MonitorBursts::paintTick(HWND window) {
    if (++ticksUnpainted < ticksPerPaint)
        return;
    ticksUnpainted = 0;
    SpView* const view = bursts.view();
    if (!view || !scaler) {
        paintWhole(window);
        return;
    }
    const DisplayRows written = view->takeDisplayRowsWritten();
    const PictureRect part = scaler->scaleChanged(view->displayBuffer, image.data(), written.first, written.end,
                                                  view->displayLight().data());
    show(window, image.data(), place, intersect(part, place.shown));
}
