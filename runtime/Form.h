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

    // Raised each time the window becomes the active window.
    std::function<void()> onActivate;

    // Shows the window and makes it the active one, also where no window
    // manager would do so.
    void show();
    void hide();

    std::string caption() const;

    // The toolkit's widget, for the run time's controls and for tests.
    QWidget* widget() const;

  private:
    std::unique_ptr<FormWidget> widget_;
};

} // namespace runtime
