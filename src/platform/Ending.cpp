#include "Ending.h"

#include "DiskName.h"

#include <cstdio>
#include <cstdlib>

namespace skv {
namespace {
StandardBoxHandler& handler() {
    static StandardBoxHandler h;
    return h;
}

EndingWatcher& watcher() {
    static EndingWatcher w;
    return w;
}
} // namespace

void endProgram(int exitCode) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (watcher())
        watcher()(exitCode);
    std::_Exit(exitCode);
}

void setEndingWatcher(EndingWatcher w) {
    watcher() = std::move(w);
}

StandardAnswer showStandardBox(const QString& rawText, StandardButtons buttons, bool exclamation) {
    const QString text = shownName(rawText);
    if (handler())
        return handler()(text, buttons, exclamation);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return buttons == StandardButtons::Ok ? StandardAnswer::Ok : StandardAnswer::Cancel;
}

void setStandardBoxHandler(StandardBoxHandler h) {
    handler() = std::move(h);
}

void reportAndEnd(const QString& text) {
    showStandardBox(text);
    endProgram(1);
}

} // namespace skv
