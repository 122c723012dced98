#include "app/SkvApplication.h"
#include "app/Start.h"

int main(int argc, char** argv) {
    skv::SkvApplication app(argc, argv);
    skv::Main();
    return app.exec();
}
