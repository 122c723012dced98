// The floor of a start: a bare Qt Widgets window, shown. The benchmark loads its paint watch into it,
// as into Skyvault, and ends it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
