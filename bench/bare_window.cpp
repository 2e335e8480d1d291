// The toolkit's own floor for the start-up figure: a Qt Widgets program that
// does nothing but show an empty window of the program's client size. The
// program cannot have its window on screen sooner than this, whatever it
// decodes.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(799, 602);
    window.show();
    return application.exec();
}
