// The preview window: a child of the host window that the system's display settings
// pass on the command line, covering the host's client area. It shows the engine's
// built-in presets, a random one per burst, on a fixed 400 x 300 view whose working
// picture is stretched over the whole window after every step. It reads no settings.
#pragma once
#include "saver/BurstPair.h"
#include "ui/Form.h"
#include "ui/Timer.h"

class TTApplet : public ui::Form {
public:
    TTApplet();

    ui::Timer Timer1;  // on from creation
    BurstPair bursts;  // made anew at every resize

    // Throws the running burst away: a fresh view and engine, a random built-in
    // preset, one step. Without memory for them the window stays black.
    void FormResize() override;
    void FormPaint() override;
    void Timer1Timer();
    void FormDestroy() override;
};
