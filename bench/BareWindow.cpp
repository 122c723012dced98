// The floor of a start: a bare Qt Widgets window, shown, ended after its first paint.
#include "FirstPaint.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    bench::ExitAfterFirstPaint exit(&window);
    return app.exec();
}
