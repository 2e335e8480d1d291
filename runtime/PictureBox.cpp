#include "runtime/PictureBox.h"

#include "runtime/Form.h"
#include "runtime/PictureData.h"
#include "runtime/Program.h"
#include "runtime/Twips.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace runtime {
namespace {

std::int16_t buttonState(Qt::MouseButtons buttons) {
    int state = 0;
    if (buttons & Qt::LeftButton)
        state |= 1;
    if (buttons & Qt::RightButton)
        state |= 2;
    if (buttons & Qt::MiddleButton)
        state |= 4;
    return static_cast<std::int16_t>(state);
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return static_cast<std::int16_t>(state);
}

} // namespace

class PictureBoxWidget : public QWidget {
  public:
    PictureBoxWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(&box) {
        setFocusPolicy(Qt::StrongFocus);
        // Pointer moves count without a button held.
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    ~PictureBoxWidget() override {
        if (box_)
            box_->widget_ = nullptr;
    }

    // The control is gone: the area stays, blank and deaf, until its window goes.
    void forgetControl() { box_ = nullptr; }

  protected:
    // Only what the event asks for is painted, and a picture is copied as it
    // is held, never converted: a tick asks only for where the new picture
    // differs from the one before.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        QRegion rest = event->region();
        if (const PictureData* picture = box_ ? box_->picture_.data() : nullptr) {
            picture->paint(painter, rest & picture->bounds());
            rest -= picture->bounds();
        }
        for (const QRect& part : rest)
            painter.fillRect(part, palette().window());
    }

    void keyPressEvent(QKeyEvent* event) override {
        QString text = event->text();
        // Some platforms send Esc without its character.
        if (text.isEmpty() && event->key() == Qt::Key_Escape)
            text = QChar(27);
        for (const QChar character : text) {
            if (!box_ || !box_->onKeyPress)
                break;
            Program::dispatch([&] {
                auto keyAscii = static_cast<std::int16_t>(character.unicode());
                box_->onKeyPress(keyAscii);
            });
        }
    }

    // Tab is a character like any other here, not a focus move.
    bool focusNextPrevChild(bool) override { return false; }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!box_ || !box_->onMouseMove)
            return;
        const QPointF at = event->position();
        const Scale& scale = box_->scale_;
        Program::dispatch([&] {
            auto button = buttonState(event->buttons());
            auto shift = shiftState(event->modifiers());
            auto x = static_cast<float>(scale.left + at.x() * scale.width / width());
            auto y = static_cast<float>(scale.top + at.y() * scale.height / height());
            box_->onMouseMove(button, shift, x, y);
        });
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            pressed_ = true;
    }

    // A click is a press and a release of the left button on the area.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !pressed_)
            return;
        pressed_ = false;
        if (rect().contains(event->position().toPoint()) && box_ && box_->onClick)
            Program::dispatch(box_->onClick);
    }

    // The second press of a double-click gives the double-click, not a press,
    // so its release is no click.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        pressed_ = false;
        if (box_ && box_->onDblClick)
            Program::dispatch(box_->onDblClick);
    }

  private:
    PictureBox* box_;
    bool pressed_ = false;
};

PictureBox::PictureBox(Form& parent, const PictureBoxDesign& design)
    : scale_(design.scale), widget_(new PictureBoxWidget(*this, parent.widget())) {
    widget_->setGeometry(twipsToPixels(design.rect.left), twipsToPixels(design.rect.top),
                         twipsToPixels(design.rect.width), twipsToPixels(design.rect.height));
    widget_->setFocus();
}

PictureBox::~PictureBox() {
    if (widget_)
        widget_->forgetControl();
}

void PictureBox::setPicture(const Picture& picture) {
    if (picture.sharesWith(picture_))
        return;
    // To or from the blank area, all of it is repainted; between two
    // pictures, only where they differ. Worked out before the old picture
    // goes: the area may hold its last reference.
    const PictureData* shown = picture_.data();
    const PictureData* next = picture.data();
    const bool all = !shown || !next;
    const QRect change = all ? QRect() : next->changeFrom(*shown);
    picture_ = picture;
    if (!widget_)
        return;
    if (all)
        widget_->update();
    else if (!change.isEmpty())
        widget_->update(change);
}

QWidget* PictureBox::widget() const {
    return widget_;
}

} // namespace runtime
