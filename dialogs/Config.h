// The configuration dialog: a live 300 x 300 preview of the bursts, nine range sliders
// for the preset parameters, the preset library as a list with random presets on or
// off, the interlaced look, the picture size of the full-screen saver, saving the
// current parameters as a named preset file, the help page, and the measured frame
// rate. It fills its library from the preset files when it opens and writes the
// settings file, and ends the program, when it closes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "saver/BurstPair.h"
#include "settings/FilePaths.h"
#include "settings/PresetCatalog.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"
#include "ui/Timer.h"
#include "ui/RuksliderWindow.h"

class TConfigureForm : public ui::Form {
public:
    TConfigureForm();

    // Brings the dialog that another process of this program shows to the front, or the
    // naming dialog or message box that it shows over itself; nothing without one.
    static void bringRunningToFront();
    // Gives the preset file at path to the dialog of another process of this program
    // (presetFileArrived), waiting a few seconds for its window while it starts; false
    // when none took it.
    static bool passToRunning(const std::string& path);

    std::unique_ptr<ui::ComboBox> modesCB;   // picture size of the full-screen saver
    std::unique_ptr<ui::CheckBox> intrlCBX;  // "Interlaced"
    std::unique_ptr<ui::RuksliderWindow> rSlider, gSlider, bSlider;
    ui::Timer Timer1;                       // drives the preview
    std::unique_ptr<ui::Label> BenchLabel;  // frame rate
    std::unique_ptr<ui::RuksliderWindow> radiusSlider, speedSlider, lifeSlider, shadeSlider, radialXSlider,
        radialYSlider;
    std::unique_ptr<ui::ComboBox> presetsCB;  // entry k names library slot k
    std::unique_ptr<ui::Image> BorderImage;   // the frame around the preview
    std::unique_ptr<ui::SpeedButton> SavePreset;
    std::unique_ptr<ui::Image> Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8;
    std::unique_ptr<ui::CheckBox> randomCB;  // "Random preset"
    std::unique_ptr<ui::SpeedButton> helpBtn;
    std::unique_ptr<ui::Label> MMXlabel, nMMXlabel;
    BurstPair bursts;         // the preview's view and engine
    float benchSeconds = 0;   // time inside the timer's step loops, summed
    int32_t benchFrames = 0;  // steps the timer has run
    char installDir[installDirSize] = {};
    // The preset file of each library slot, and so of each list entry.
    PresetCatalog catalog;

    // Handlers.
    void FormCreate() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    void FormPaint() override;
    void Timer1Timer();
    void rSliderItemsChanged(rukSlider& sender);
    void gSliderItemsChanged(rukSlider& sender);
    void bSliderItemsChanged(rukSlider& sender);
    void radiusSliderItemsChanged(rukSlider& sender);
    void speedSliderItemsChanged(rukSlider& sender);
    void lifeSliderItemsChanged(rukSlider& sender);
    void shadeSliderItemsChanged(rukSlider& sender);
    void radialXSliderItemsChanged(rukSlider& sender);
    void radialYSliderItemsChanged(rukSlider& sender);
    void presetsCBChange();
    void randomCBClick();
    void intrlCBXClick();
    void SavePresetClick();
    void helpBtnClick();
    // Ctrl+C copies the current parameters as a preset text, Ctrl+V applies one.
    bool FormShortCut(WORD key) override;
    void FormDropFiles(const std::vector<std::wstring>& paths) override;
    // A preset file that another start of the program was asked to open.
    bool FormCopyData(ULONG_PTR kind, const std::string& data) override;

    // Fills the library and the list from the preset files, then applies the settings
    // file, or the defaults without one.
    void loadSettings();
    // Writes the settings file; a failure leaves the old one as it was and says so.
    void saveSettings();
    // What the preset scan does once a preset file has filled library slot k, the next
    // free one: makes it the current preset and lists it.
    void readPresetFile(int32_t k);
    // Asks for a name and saves the current parameters as a preset file, a library slot
    // and a list entry, where the catalog puts them. Saved over the file of a slot, it
    // takes that slot and its entry.
    void savePresetFile();
    // A preset file from outside (opened from the shell, dropped, given by another start):
    // as soon as no other work holds the dialog, copied into the installation directory
    // and made the preset in force (importPresetFile), or refused with a message.
    void presetFileArrived(const std::string& path);
    // The current parameters as a preset text on the clipboard, named after the selected
    // preset ("Unnamed" when the sliders have been moved since).
    void copyPresetText();
    // The clipboard's preset text in force, as a choice in the list puts a preset, but
    // with no list entry selected; text that is no preset text is said and changes nothing.
    void pastePresetText();
    // Shows the engine's current parameters in the sliders without feeding them back.
    void syncSliders();
    // The frame-rate label from benchFrames and benchSeconds; unchanged while no time
    // has been measured.
    void showFrameRate();

private:
    void createControls();
    void scanPresetFiles();
    // What every slider drag does once its values are stored: a new burst at the next
    // step, and neither a list preset nor random presets in force any more.
    void slidersEdited();
    // Library slot k, which holds the current parameters, as the preset in force: selected
    // in the list, random picks off, presetIndex k for the next tick to show in the
    // sliders, and a new burst at the next step.
    void presetInForce(int32_t k);
    // The list and the library once a save or a preset file taken in has stored its
    // preset in library slot stored.slot: that slot's entry named, added when it is new,
    // and the preset in force.
    void showStoredPreset(const PresetCatalog::Stored& stored);
    void takeArrivedPresetFiles();
    void takePresetFile(const std::string& path);
    std::vector<std::string> arrivedPresetFiles;  // waiting for takeArrivedPresetFiles
    ui::Timer arrivalTimer;                       // runs it while files wait

    std::unique_ptr<ui::GroupBox> renderOptions, controls;
    PixelImage enlargedPreview;  // the preview at the dialog's DPI, other than 96
    // Closing, by the close box, Escape, Alt+F4 or a WM_CLOSE from another program, goes
    // through FormCloseQuery. Two pieces of work let messages run, a close request among
    // them: the preset scan in FormCreate (closing then would write the settings file
    // before it was read and pull the engine from under the scan) and the save flow's
    // naming dialog and message boxes (closing then would lose the preset being named).
    // While either runs (closesHeld) the query refuses and sets closeAsked, and the window
    // stays; once the work is over, the dialog closes itself. A close that goes on runs
    // FormClose: the timer stops, the settings file is written, the preview's view and
    // engine are released, the window is destroyed and the application terminated.
    bool closesHeld = false;
    bool closeAsked = false;  // a close was refused while closesHeld
    // Runs work with closes held back; a close asked for meanwhile is still pending after.
    void holdingCloses(const std::function<void()>& work);
    bool closing = false;  // FormClose has begun
};

// The configuration run's main window.
extern TConfigureForm* ConfigureForm;
