/*
 * Gives each dialog test a private registry view of its installation directory, builds the two
 * forms on it, and drives them while the test's own call sits in a modal loop. SetUp redirects the
 * registry, the test may then put files in the directory, and open() makes the forms. A
 * ModalScript holds pairs of finder and action; its timer tick asks the first finder for a window
 * and hands one it finds to the action. Ticks and actions reach their targets through the globals
 * runningScript and namePresetForm, on the test's own thread.
 */
#include "tests/win32/dialogs/DialogTestSupport.h"
#include <cstdio>
#include <cstring>
#include "render/PresetParams.h"

const char* const samplePresets[3] = {
    "<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.",
    "<Ember>200.55.60.40.0.20.30.12.3.7.150.60.2.90.90.",
    "<Tide>0.30.90.80.180.75.70.25.8.15.250.90.4.360.45.",
};

// The process id keeps test programs that run at the same time apart: process 1234 gets its own
// subkey 1234.
InstallDirOverride::InstallDirOverride(const std::string& dir)
    : privatePath_("Software\\PyrolumeDialogTests\\" + std::to_string(GetCurrentProcessId())) {
    RegCreateKeyExA(HKEY_CURRENT_USER, privatePath_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &privateRoot_,
                    nullptr);
    HKEY application;
    RegCreateKeyExA(privateRoot_, "Software\\Quillmark\\Pyrolume", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &application,
                    nullptr);
    // The size counts the terminating null, which REG_SZ data must include.
    RegSetValueExA(application, "InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir.c_str()),
                   static_cast<DWORD>(dir.size() + 1));
    RegCloseKey(application);
    // Comes last: from here on HKEY_CURRENT_USER means privateRoot_, and privatePath_ would be
    // looked up inside itself.
    RegOverridePredefKey(HKEY_CURRENT_USER, privateRoot_);
}

InstallDirOverride::~InstallDirOverride() {
    // Lifted first, because the deletions below name paths under the real HKEY_CURRENT_USER.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(privateRoot_);
    RegDeleteTreeA(HKEY_CURRENT_USER, privatePath_.c_str());
    // Fails, harmlessly, while another process still has its subkey here, as RegDeleteKeyA won't
    // remove a key with subkeys.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\PyrolumeDialogTests");
}

// A file that can't be opened gives the same empty string as an empty file.
std::string readFile(const std::string& path) {
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, read);
    std::fclose(file);
    return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    // A failed ASSERT leaves only this function; the calling test runs on, marked as failed.
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

void writePresetFileText(const std::string& dir, const std::string& fileName, const std::string& line2) {
    writeFile(dir + "\\" + fileName, "Pyrolume preset.Version 1.0\n" + line2 + "\n\nAuthor: test\n");
}

std::string settingsFileBytes(int32_t modeIndex, int32_t interlaced, int32_t randomPreset, int32_t presetIndex,
                              const std::string& reserved, const std::string& parameters,
                              const std::vector<std::string>& slots) {
    std::string bytes = "^Z Pyrolume config file.\nVersion1\n";
    // The fifth field is taken from slots, so the stored count always matches the slots appended
    // below.
    const int32_t fields[5] = {modeIndex, interlaced, randomPreset, presetIndex, static_cast<int32_t>(slots.size())};
    bytes.append(reinterpret_cast<const char*>(fields), sizeof fields);
    bytes += reserved;
    bytes += "<currr>" + parameters + "\n";
    // Slots are joined without padding or separators, so the caller supplies each at its full
    // stored length.
    for (const std::string& slot : slots)
        bytes += slot;
    return bytes;
}

namespace {

struct WindowSearch {
    const char* windowClass;
    const char* caption;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    char name[256] = {}, text[256] = {};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, text, sizeof text);
    if (IsWindowVisible(window) && strcmp(name, search->windowClass) == 0 && strcmp(text, search->caption) == 0) {
        search->found = window;
        // FALSE ends the enumeration, so the first match is the one kept.
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK cancelMessageBox(HWND window, LPARAM) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (strcmp(name, "#32770") == 0)
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

}  // namespace

HWND findOwnWindow(const char* windowClass, const char* caption) {
    WindowSearch search = {windowClass, caption, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string messageBoxText(HWND box) {
    char text[2048] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    return text;
}

namespace {

// A timer without a window passes its callback no object, so tick finds the script here. The
// newest script takes the pointer, and destroying any script clears it, even if another is still
// alive.
ModalScript* runningScript = nullptr;
const DWORD scriptTimeLimit = 10000;

}  // namespace

// The time limit counts from construction, not from the first modal window.
ModalScript::ModalScript() : deadline_(GetTickCount() + scriptTimeLimit) {
    runningScript = this;
    // With no window, the timer's messages go to the thread's queue, and whichever modal loop is
    // running dispatches them. That is how steps run while the test is blocked.
    timer_ = SetTimer(nullptr, 0, 20, &ModalScript::tick);
}

ModalScript::~ModalScript() {
    KillTimer(nullptr, timer_);
    runningScript = nullptr;
}

void ModalScript::then(Find find, Act act) {
    steps_.push_back({std::move(find), std::move(act)});
}

void CALLBACK ModalScript::tick(HWND, UINT, UINT_PTR, DWORD) {
    ModalScript* script = runningScript;
    if (!script)
        return;
    // The signed difference survives the tick counter's wrap: with a deadline of 0x10 and a count
    // of 0xFFFFFFF0 it is -32, so not yet due.
    if (static_cast<int32_t>(GetTickCount() - script->deadline_) > 0) {
        // Whatever waits for an answer gets Cancel, so the test can go on and fail.
        script->timedOut_ = true;
        // Empty steps make finished() true, so callers must check timedOut() as well. Later ticks
        // come through this branch again and cancel windows that open afterwards.
        script->steps_.clear();
        if (namePresetForm && namePresetForm->handle() && IsWindowVisible(namePresetForm->handle()))
            PostMessageA(namePresetForm->handle(), WM_CLOSE, 0, 0);
        EnumThreadWindows(GetCurrentThreadId(), &cancelMessageBox, 0);
        return;
    }
    if (script->steps_.empty())
        return;
    Step step = script->steps_.front();
    HWND window = step.find();
    if (!window)
        return;
    // Removed before it acts, since an action may pump messages and re-enter tick, which would run
    // the same step twice. The copy above keeps it alive.
    script->steps_.erase(script->steps_.begin());
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    // Read before the action, which may close the box.
    if (strcmp(name, "#32770") == 0)
        script->messages.push_back(messageBoxText(window));
    step.act(window);
}

ModalScript::Find namingDialogShown() {
    // Looks at namePresetForm on each call, so a form made later or hidden again is seen
    // correctly.
    return [] {
        HWND window = namePresetForm ? namePresetForm->handle() : nullptr;
        return window && IsWindowVisible(window) ? window : nullptr;
    };
}

ModalScript::Find messageBoxShown(const char* caption) {
    // Captures the pointer, not the text, so the caption must outlive the step.
    return [caption] { return findOwnWindow("#32770", caption); };
}

ModalScript::Act typeNames(const std::string& name, const std::string& author, const std::string& email) {
    return [=](HWND) {
        namePresetForm->prName->setText(name);
        namePresetForm->prAuthor->setText(author);
        namePresetForm->authEmail->setText(email);
    };
}

namespace {

// Posted, so the action returns before the button's handler runs; sending would run that handler,
// and any modal window it opens, inside the timer callback.
void click(HWND button) {
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
}

}  // namespace

ModalScript::Act pressSave() {
    return [](HWND) { click(namePresetForm->SpeedButton1->handle()); };
}

ModalScript::Act pressCancel() {
    return [](HWND) { click(namePresetForm->SpeedButton2->handle()); };
}

ModalScript::Act typeNameAndSave(const std::string& name) {
    return [name](HWND window) {
        namePresetForm->prName->setText(name);
        pressSave()(window);
    };
}

ModalScript::Act answer(int button) {
    return [button](HWND box) { PostMessageA(box, WM_COMMAND, button, 0); };
}

void DialogTest::SetUp() {
    resetApplication();
    installDir_ = std::make_unique<InstallDirOverride>(dir.path());
}

void DialogTest::TearDown() {
    // The naming form goes first because the configuration window owns it, and both go before the
    // registry override is lifted.
    naming_.reset();
    configure_.reset();
    namePresetForm = nullptr;
    ConfigureForm = nullptr;
    installDir_.reset();
    resetApplication();
}

void DialogTest::open() {
    configure_.reset(new TConfigureForm());
    ConfigureForm = configure_.get();
    configure_->create();
    naming_.reset(new TnamePresetForm());
    namePresetForm = naming_.get();
    // Needs the configuration window's handle, so that form is created first, and is set before
    // the naming window is created.
    naming_->OwnerWindow = configure_->handle();
    naming_->create();
    configure_->show();
}

void DialogTest::closeDialog() {
    SendMessageA(configure_->handle(), WM_CLOSE, 0, 0);
}

void DialogTest::addPresetFiles(int count) {
    // The three texts repeat: with a count of 4, preset3.pyl holds the same text as preset0.pyl.
    for (int i = 0; i < count; ++i)
        writePresetFileText(dir.path(), "preset" + std::to_string(i) + ".pyl", samplePresets[i % 3]);
}

void DialogTest::writeSettingsFile(int32_t modeIndex, int32_t interlaced, int32_t randomPreset, int32_t presetIndex,
                                   const std::string& parameters) {
    writeFile(path("PyroLum.cfg"), settingsFileBytes(modeIndex, interlaced, randomPreset, presetIndex,
                                                     std::string(1020, '\0'), parameters, {}));
}

std::string DialogTest::slotText(int k) {
    // Slots lie end to end, so slot 2 starts at 2 * presetSlotSize; the text ends at its first
    // null.
    return std::string(engine().presetLibrary.slots + static_cast<size_t>(k) * presetSlotSize);
}
