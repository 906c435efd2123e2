#include "Applet.h"
#include <new>
#include "render/PresetParams.h"
#include "render/Random.h"
#include "ui/PictureOutput.h"

namespace {

const int previewPictureWidth = 400;
const int previewPictureHeight = 300;

}  // namespace

TTApplet::TTApplet() : Timer1(50, true, [this] { Timer1Timer(); }) {
    BorderStyle = ui::bsNone;
    Caption = "TApplet";
    Color = ui::clBlack;
}

void TTApplet::releaseViewAndEngine() {
    // The engine refers to the view, so it goes first.
    engine.reset();
    view.reset();
}

void TTApplet::FormResize() {
    releaseViewAndEngine();
    try {
        view = std::make_unique<SpView>(previewPictureWidth, previewPictureHeight, 0);
        engine = std::make_unique<Pyrolux>(view.get(), 1);
    } catch (const std::bad_alloc&) {
        releaseViewAndEngine();
        return;
    }
    // A fresh engine's library holds only the built-in presets.
    int slot = drawRandom() % engine->presetCount;
    engine->applyPreset(engine->presetLibrary + slot * presetSlotSize);
    engine->step();
}

void TTApplet::Timer1Timer() {
    if (!view || !engine) return;
    engine->step();
    FormPaint();
}

void TTApplet::FormPaint() {
    if (!engine) return;
    ui::showPicture(handle(), view->workBuffer, view->workWidth, view->workHeight,
                    ui::PictureDestination::stretchedTo(width(), height()));
}

void TTApplet::FormDestroy() {
    releaseViewAndEngine();
}
