// The entry point: picks the run mode from the command line, runs it, destroys the
// forms it made, and always ends with exit code 0.
#include <windows.h>
#include "shell/CommandLine.h"
#include "shell/Instance.h"
#include "shell/RunMode.h"
#include "shell/Starters.h"
#include "render/Random.h"
#include "ui/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    seedRandomFromClock();
    try {
        ui::application.initialize();
        // The system's own form of the text WinMain is given, with every character of a path.
        const std::string args = programArguments();
        RunSwitch runSwitch = readRunSwitch(args.c_str());
        switch (runSwitch.mode) {
        case RunMode::configuration:
            startConfiguration(reinterpret_cast<HWND>(static_cast<intptr_t>(runSwitch.hostHandle)),
                               runSwitch.presetFile);
            break;
        case RunMode::saver:
            startSaver();
            break;
        case RunMode::preview:
            startPreview(reinterpret_cast<HWND>(static_cast<intptr_t>(runSwitch.hostHandle)));
            break;
        case RunMode::none:
            break;
        }
        ui::application.setTitle("Pyrolume");
        ui::application.run();
    } catch (...) {
        ui::application.showCurrentException();
    }
    ui::application.destroyForms();
    releaseInstance();
    return 0;
}
