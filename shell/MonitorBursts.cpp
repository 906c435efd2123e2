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

}  // namespace

bool MonitorBursts::start(const MonitorPlacement& where, const SaverSettings& settings) {
    place = where;
    const PicturePlacement& p = place.placement;
    if (!bursts.make(p.view.width, p.view.height, p.withDisplay))
        return false;
    // The settings say whether the look is interlaced, which the scaler's filter follows.
    applySaverSettings(settings, *bursts.engine(), *bursts.view());
    scaler.reset();
    changes.reset();
    image = {};
    try {
        if (p.scaled) {
            image.assign(static_cast<size_t>(p.imageWidth) * static_cast<size_t>(p.imageHeight), 0);
            scaler.emplace(fillFilterFor(*bursts.view(), p.imageWidth, p.imageHeight), p.view.width, p.view.height,
                           p.firstShownLine, p.shownLines, p.imageWidth, p.imageHeight, ImageRows::bottomLineFirst,
                           static_cast<size_t>(p.imageWidth));
        } else {
            changes.emplace(p.view.width, p.view.height);
        }
    } catch (const std::bad_alloc&) {
        bursts.release();
        scaler.reset();
        image = {};
        return false;
    }
    return true;
}

void MonitorBursts::show(HWND window, const uint32_t* pixels, const std::vector<PictureRect>& parts) {
    shownParts.clear();
    for (const PictureRect& part : parts) {
        const PictureRect on = intersect(part, place.shown);
        if (!on.empty())
            shownParts.push_back({on.left, on.top, on.width(), on.height()});
    }
    ui::showPictureParts(window, pixels, place.placement.imageWidth, place.placement.imageHeight, place.left, place.top,
                         shownParts.data(), shownParts.size());
}

void MonitorBursts::paintWhole(HWND window) {
    const SpView* view = bursts.view();
    if (!view)
        return;
    if (!scaler) {
        show(window, view->displayBuffer, {place.shown});
        return;
    }
    scaler->scaleAll(view->displayBuffer, image.data());
    show(window, image.data(), {place.shown});
}

void MonitorBursts::paintTick(HWND window) {
    SpView* const view = bursts.view();
    if (!view)
        return;
    const DisplayRows written = view->takeDisplayRowsWritten();
    const RowSpan* const lit = view->displayLight().data();
    if (!scaler) {
        // The display picture goes out as it is: no copy, only the part that changed.
        changes->look(view->displayBuffer, written.first, written.end, lit);
        show(window, view->displayBuffer, changes->changedBands());
        return;
    }
    scaler->scaleChanged(view->displayBuffer, image.data(), written.first, written.end, lit);
    show(window, image.data(), scaler->changedBands());
}
