// What the dialog tests share: a private installation directory that only this test
// process sees in the registry, the two dialogs made as the configuration run makes
// them, a script that acts in modal windows while they run, and file helpers.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "tests/win32/WindowTestSupport.h"
#include "dialogs/Config.h"
#include "dialogs/Namepreset.h"
#include "ui/Form.h"

// Points this process's HKEY_CURRENT_USER at a private key holding InstallDir = dir,
// so the shared registry value other test programs set is neither read nor changed.
class InstallDirOverride {
public:
    explicit InstallDirOverride(const std::string& dir);
    ~InstallDirOverride();

private:
    HKEY privateRoot_ = nullptr;
    std::string privatePath_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
// A preset file as the dialog reads it: any first line, the preset text as line 2.
void writePresetFileText(const std::string& dir, const std::string& fileName, const std::string& line2);

// A top-level window of this thread with this class and caption, visible; or nullptr.
HWND findOwnWindow(const char* windowClass, const char* caption);
// The text of a message box.
std::string messageBoxText(HWND box);

// Steps that run, one after another, while this thread sits in modal loops (the naming
// dialog's, a message box's): each waits until its window shows, then acts in it. A
// script that doesn't finish within its time limit closes what is shown and fails.
class ModalScript {
public:
    using Find = std::function<HWND()>;
    using Act = std::function<void(HWND)>;

    ModalScript();
    ~ModalScript();
    void then(Find find, Act act);
    bool finished() const { return steps_.empty(); }
    bool timedOut() const { return timedOut_; }
    // What every message box shown during the script said, in order.
    std::vector<std::string> messages;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
    struct Step {
        Find find;
        Act act;
    };
    std::vector<Step> steps_;
    UINT_PTR timer_ = 0;
    DWORD deadline_;
    bool timedOut_ = false;
};

// Finders and actions for scripts.
ModalScript::Find namingDialogShown();
ModalScript::Find messageBoxShown(const char* caption);
// Fills in the naming dialog's three fields.
ModalScript::Act typeNames(const std::string& name, const std::string& author, const std::string& email);
ModalScript::Act typeNameAndSave(const std::string& name);
ModalScript::Act pressSave();    // the save button, as a click of the user's
ModalScript::Act pressCancel();  // the cancel button, likewise
ModalScript::Act answer(int button);

// The configuration run's two windows, made for a fresh installation directory; the
// test fills the directory before open().
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes ConfigureForm and namePresetForm, as the configuration run does.
    void open();
    // Closes the dialog as its title bar's button does.
    void closeDialog();
    TConfigureForm& dialog() { return *configure_; }
    TnamePresetForm& naming() { return *naming_; }
    Pyrolux& engine() { return *configure_->bursts.engine(); }
    std::string path(const std::string& name) const { return dir.path() + "\\" + name; }
    void addPresetFiles(int count);
    // A settings file with this record and this current-parameters line, no library.
    void writeSettingsFile(int32_t modeIndex, int32_t interlaced, int32_t randomPreset, int32_t presetIndex,
                           const std::string& parameters);
    // The preset text stored in library slot k.
    std::string slotText(int k);

    TemporaryDirectory dir;
    std::unique_ptr<InstallDirOverride> installDir_;
    std::unique_ptr<TConfigureForm, ui::FormDeleter> configure_;
    std::unique_ptr<TnamePresetForm, ui::FormDeleter> naming_;
};

// The bytes of a settings file: header, version, the record's five fields, reserved,
// the current-parameters line and the library slots.
std::string settingsFileBytes(int32_t modeIndex, int32_t interlaced, int32_t randomPreset, int32_t presetIndex,
                              const std::string& reserved, const std::string& parameters,
                              const std::vector<std::string>& slots);

// Preset texts the tests put into preset files: three clearly different presets.
extern const char* const samplePresets[3];
