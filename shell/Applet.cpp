#include "shell/Applet.h"
#include "render/Random.h"
#include "saver/PicturePlacement.h"
#include "saver/TickRule.h"
#include "ui/PictureOutput.h"

namespace {

constexpr TickRule tick = tickRule(Look::preview);

}  // namespace

TTApplet::TTApplet() : Timer1(tick.tickMilliseconds, true, [this] { Timer1Timer(); }) {
    BorderStyle = ui::bsNone;
    Caption = "TApplet";
    Color = ui::clBlack;
}

void TTApplet::FormResize() {
    const PicturePlacement placement = placePreviewPicture(width(), height());
    if (!bursts.make(placement.view.width, placement.view.height, placement.withDisplay))
        return;
    Pyrolux& engine = *bursts.engine();
    // A fresh engine's library holds only the built-in presets.
    engine.applyPresetSlot(drawRandom() % engine.presetLibrary.presetCount);
    engine.step();
}

void TTApplet::Timer1Timer() {
    runTick(tick, bursts, [this] { FormPaint(); });
}

void TTApplet::FormPaint() {
    const SpView* view = bursts.view();
    if (!view)
        return;
    ui::showPicture(handle(), view->workBuffer, view->workWidth, view->workHeight,
                    ui::PictureDestination::stretchedTo(width(), height()));
}

void TTApplet::FormDestroy() {
    bursts.release();
}
