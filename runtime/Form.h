#pragma once

#include "runtime/FormDesign.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace runtime {

class FormWidget;

// A top-level window built from its stored design: its caption and its client
// area. Closing it ends the program.
class Form {
  public:
    explicit Form(const FormDesign& design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Raised once when the window is first shown, whether or not the desktop
    // makes it the active window then, and after that each time it becomes
    // the active window again.
    std::function<void()> onActivate;

    // How long after the window first appears on screen an activation of it
    // still counts as the desktop's answer to its start. A window manager
    // that focuses new windows does so as it maps them, milliseconds before
    // or after they appear; this leaves ample room for a busy machine. A
    // person who switches to the window within this time gets no second
    // Activate, which loses nothing: the start's own has just run.
    static constexpr std::chrono::milliseconds kStartActivationGrace{2000};

    // Shows the window, its frame kept on the screen, and asks for it to be
    // made the active one, also where no window manager would do so (unless
    // the widget is set to show without activating). The desktop may still
    // leave another window active.
    void show();
    void hide();

    std::string caption() const;

    // The toolkit's widget, for the run time's controls and for tests.
    QWidget* widget() const;

  private:
    std::unique_ptr<FormWidget> widget_;
};

} // namespace runtime
