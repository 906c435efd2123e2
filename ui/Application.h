// The application object: owns the forms made through it, knows the main window,
// runs the message loop and shows the exception report. One per process.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "ui/Form.h"

namespace ui {

class TaskbarEntry;

class Application {
public:
    Application();
    // Destroys the forms still left (see destroyForms).
    ~Application();

    // Clears a terminate left by an earlier run.
    void initialize();
    // Handles the messages waiting in the queue, then returns.
    void processMessages();

    // Makes a form of class T owned by the application and stores it in reference
    // before its window exists, so handlers that run during creation can reach it.
    // The first form so made becomes the main window.
    // owner becomes the form's OwnerWindow, modalToOwner its ModalToOwner.
    template <class T>
    void createForm(T*& reference, HWND owner = nullptr, bool modalToOwner = false) {
        T* form = new T();
        forms_.emplace_back(form);
        reference = form;
        if (!mainForm_)
            mainForm_ = form;
        form->OwnerWindow = owner;
        form->ModalToOwner = modalToOwner;
        form->create();
    }
    Form* mainForm() const { return mainForm_; }
    // Destroys the forms made through it, newest first, so a form never outlives one made
    // after it, then the task-bar entry; there is no main window afterwards. The program does this before its
    // entry point returns, so no handler runs during static destruction.
    void destroyForms();

    // The title is also the caption of the task-bar entry.
    void setTitle(const std::string& title);
    // The window of the program's entry in the task bar (TaskbarEntry), made on first use;
    // a main form it owns has the entry. Throws std::runtime_error when the system refuses it.
    HWND taskbarWindow();
    const std::string& title() const { return title_; }

    // Shows the main window and handles messages until terminate(); returns at once
    // when there is no main window.
    void run();
    void terminate();
    bool terminated() const { return terminated_; }

    // The exception report of the exception being handled (call it inside a catch
    // block): a message box with its message, or with a generic one for anything that
    // isn't a std::exception, captioned with the title.
    void showCurrentException();

    // Runs an event handler, reporting whatever it throws instead of letting it pass.
    template <class Handler>
    void guarded(Handler&& handler) {
        try {
            handler();
        } catch (...) {
            showCurrentException();
        }
    }

    // Takes one message from the queue, waiting for it, and dispatches it. Returns
    // false when the queue asked the application to quit.
    bool handleMessage();

private:
    // Keys of a form with DialogKeys are dialog keys first (see Form); every other
    // message goes to its window.
    static void dispatch(MSG& message);

    std::vector<std::unique_ptr<Form, FormDeleter>> forms_;
    Form* mainForm_ = nullptr;
    std::string title_;
    std::unique_ptr<TaskbarEntry> taskbarEntry_;
    bool terminated_ = false;
};

extern Application application;

}  // namespace ui
