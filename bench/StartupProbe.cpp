// Skyvault's start as src/main.cpp makes it, with the program's folder given as the first argument,
// ending once the main window has painted.
#include "FirstPaint.h"
#include "app/Artwork.h"
#include "app/SkvApplication.h"
#include "app/Start.h"
#include "organiser/MainForm.h"
#include "platform/ProgramInfo.h"

#include <QIcon>

int main(int argc, char** argv) {
    skv::SkvApplication app(argc, argv);
    if (argc > 1)
        skv::program::setFolderForTests(QString::fromLocal8Bit(argv[1]));
    app.setWindowIcon(QIcon(skv::artwork::programIcon()));
    skv::Main();
    bench::ExitAfterFirstPaint exit(&skv::mainForm());
    return app.exec();
}
