// The application object: start-up, the forms it owns, the message loop and its message boxes.
#pragma once

#include <string>

#include "Exception.h"
#include "TComponent.h"
#include "TForm.h"

class TApplication : public TComponent {
  public:
    TApplication();

    // Connects to the display; throws Exception when there is none.
    void Initialize();
    // Until a title is set, the application is named after its program file.
    std::string Title() const;
    void SetTitle(const std::string& title);

    // Builds a form owned by the application; the first one becomes the main form. On failure
    // the reference is cleared and the exception goes on to the caller.
    template <class T>
    void CreateForm(T*& reference) {
        reference = nullptr;
        T* form = new T(this);
        reference = form;
        if (!mainForm_) {
            mainForm_ = form;
        }
        form->AfterConstruction();
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until it is closed.
    void Run();
    // The error box: the exception's message, captioned with the title, OK only.
    void ShowException(const Exception* error);
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    // Destroys the forms; the process calls it once the entry function has returned.
    void DestroyForms();

  private:
    void announceTitle() const;

    std::string title_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
