/*
 * Starts the application, gives its windows the program icon, runs Main, then the event loop.
 */
#include "app/Artwork.h"
#include "app/SkvApplication.h"
#include "app/Start.h"

#include <QIcon>

int main(int argc, char** argv) {
    skv::SkvApplication app(argc, argv);
    app.setWindowIcon(QIcon(skv::artwork::programIcon()));
    skv::Main();
    return app.exec();
}
