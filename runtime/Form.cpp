#include "runtime/Form.h"

#include "runtime/Program.h"
#include "runtime/Twips.h"
#include "runtime/WindowPlacement.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace runtime {

class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form) : form_(form) {
        startGrace_.setSingleShot(true);
        startGrace_.setInterval(Form::kStartActivationGrace);
        connect(&startGrace_, &QTimer::timeout, this, [this] { awaitingStartActivation_ = false; });
        // Once another window has been the active one, activating this one is
        // a return to it, not part of its start.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (window != nullptr && window != windowHandle())
                endStart();
        });
    }

    // Puts the frame where framePosition says on the window's screen, with
    // the frame's margins as far as they are known: before the window is
    // first shown, no window manager has framed it yet.
    void place() {
        const QScreen* screen = this->screen();
        if (screen == nullptr)
            return;
        const QRect frame = frameGeometry();
        const QRect client = geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        move(framePosition(screen->availableGeometry(), margins, size()));
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (shown_)
            return;
        shown_ = true;
        awaitingStartActivation_ = true;
        if (QWindow* window = windowHandle()) {
            if (window->isExposed())
                appeared();
            else
                window->installEventFilter(this);
        }
        // Many desktops never make a window active that they did not start
        // themselves, so the start raises Activate on its own. The handler
        // lets events run, so it is queued to run from the event loop once
        // the window is shown, not inside the showing.
        QMetaObject::invokeMethod(this, &FormWidget::raiseStartActivate, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == windowHandle() &&
            windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            appeared();
        }
        return QWidget::eventFilter(watched, event);
    }

    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::ActivationChange || !isActiveWindow())
            return;
        // The desktop making the window active as it appears is the same
        // start, which has its Activate already.
        if (awaitingStartActivation_) {
            endStart();
            return;
        }
        raiseActivate();
    }

    void closeEvent(QCloseEvent* event) override {
        event->accept();
        Program::quit(0);
    }

  private:
    void raiseStartActivate() {
        if (isVisible())
            raiseActivate();
    }

    void raiseActivate() {
        if (form_.onActivate)
            Program::dispatch(form_.onActivate);
    }

    // The window is on screen for the first time. A window manager has
    // framed it by now, so a frame that ended up partly off the screen (its
    // title bar was not counted when it was placed) is placed again.
    void appeared() {
        if (awaitingStartActivation_)
            startGrace_.start();
        const QScreen* screen = this->screen();
        if (screen != nullptr && !screen->availableGeometry().contains(frameGeometry()))
            place();
    }

    void endStart() {
        awaitingStartActivation_ = false;
        startGrace_.stop();
    }

    Form& form_;
    bool shown_ = false;
    bool awaitingStartActivation_ = false;
    QTimer startGrace_;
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
    widget_->place();
    widget_->show();
    widget_->raise();
    // Without a window manager nothing else would make the window active,
    // and only the active window takes the keyboard.
    if (!widget_->testAttribute(Qt::WA_ShowWithoutActivating))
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
