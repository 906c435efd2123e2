#include "shell/Starters.h"
#include <memory>
#include "shell/Applet.h"
#include "shell/Instance.h"
#include "ui/Application.h"

TfullScreen* fullScreen = nullptr;

void startConfiguration(HWND ownerWindow, const std::string& presetFile) {
    ui::application.processMessages();
    if (!claimInstance("PYLcfg")) {
        if (!presetFile.empty())
            TConfigureForm::passToRunning(presetFile);
        TConfigureForm::bringRunningToFront();
        return;
    }
    ui::application.processMessages();
    // A handle that names no window leaves the dialog on its own, as plain /c does.
    const HWND owner = ownerWindow && IsWindow(ownerWindow) ? GetAncestor(ownerWindow, GA_ROOT) : nullptr;
    if (owner)
        ui::application.createForm(ConfigureForm, owner, true);
    else
        ui::application.createForm(ConfigureForm, ui::application.taskbarWindow());
    ui::application.createForm(namePresetForm, ConfigureForm->handle());
    if (!presetFile.empty())
        ConfigureForm->presetFileArrived(presetFile);
}

void startSaver() {
    ui::application.processMessages();
    if (!claimInstance("PYLss"))
        return;
    ui::application.processMessages();
    ui::application.createForm(fullScreen);
}

void startPreview(HWND hostWindow) {
    if (!claimInstance("PYLapp"))
        return;
    ui::application.processMessages();
    // No owner: the preview form lives until the modal loop is over.
    std::unique_ptr<TTApplet, ui::FormDeleter> TApplet(new TTApplet());
    TApplet->createParented(hostWindow);
    RECT client;
    // A handle of 0 or of a window that is gone has no client area: nothing to show.
    if (!GetClientRect(hostWindow, &client))
        return;
    TApplet->setBounds(client.left, client.top, client.right - client.left, client.bottom - client.top);
    TApplet->showModal();
}
