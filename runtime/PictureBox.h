#pragma once

#include "runtime/FormDesign.h"
#include "runtime/Picture.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace runtime {

class Form;
class PictureBoxWidget;

// A picture area: shows one picture at its top-left corner, or none, and takes
// the keyboard and the pointer. It reports the pointer in its own scale.
class PictureBox {
  public:
    PictureBox(Form& parent, const PictureBoxDesign& design);
    ~PictureBox();
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    // Character code of a typed character.
    std::function<void(std::int16_t& keyAscii)> onKeyPress;
    // Buttons held (1 left, 2 right, 4 middle), shift keys (1 shift, 2 ctrl,
    // 4 alt) and the position in the area's scale.
    std::function<void(std::int16_t& button, std::int16_t& shift, float& x, float& y)> onMouseMove;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // The area shares the picture; the empty picture blanks it.
    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }

    const Scale& scale() const { return scale_; }

    // The toolkit's widget, for the run time and for tests; null once the
    // window that owns it is gone.
    QWidget* widget() const;

  private:
    friend class PictureBoxWidget;
    Picture picture_;
    Scale scale_;
    // Owned by the window's widget, its parent, as every child widget is. Each
    // side forgets the other when it goes first, so neither order of tearing
    // down leaves a dangling link.
    PictureBoxWidget* widget_ = nullptr;
};

} // namespace runtime
