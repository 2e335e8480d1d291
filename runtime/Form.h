#pragma once

#include "runtime/FormDesign.h"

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
