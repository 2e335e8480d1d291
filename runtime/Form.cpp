#include "runtime/Form.h"

#include "runtime/Program.h"
#include "runtime/Twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace runtime {

class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form) : form_(form) {}

  protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_.onActivate)
            Program::dispatch(form_.onActivate);
    }

    void closeEvent(QCloseEvent* event) override {
        event->accept();
        Program::quit(0);
    }

  private:
    Form& form_;
};

Form::Form(const FormDesign& design) : widget_(std::make_unique<FormWidget>(*this)) {
    widget_->setWindowTitle(
        QString::fromLatin1(design.caption.data(), static_cast<qsizetype>(design.caption.size())));
    // The pictures have one fixed size, so the window keeps the size it was
    // designed with: a larger one would only show more empty area.
    widget_->setFixedSize(twipsToPixels(design.clientArea.width),
                          twipsToPixels(design.clientArea.height));
}

Form::~Form() = default;

void Form::show() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), widget_->size());
        frame.moveCenter(screen->availableGeometry().center());
        widget_->move(frame.topLeft());
    }
    widget_->show();
    widget_->raise();
    // Without a window manager nothing else would make the window active, and
    // the window's activation is what starts the playback.
    widget_->activateWindow();
}

void Form::hide() {
    widget_->hide();
}

std::string Form::caption() const {
    return widget_->windowTitle().toLatin1().toStdString();
}

QWidget* Form::widget() const {
    return widget_.get();
}

} // namespace runtime
