/*
 * Holds three process-wide hooks, a box handler, release callbacks and an ending watcher, each in
 * a function-local static built on first use. endProgram runs the releases, flushes stdio, lets
 * the watcher see the exit code, then calls std::_Exit, which skips static destructors and atexit
 * handlers.
 */
#include "Ending.h"

#include "DiskName.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace skv {
namespace {
StandardBoxHandler& handler() {
    static StandardBoxHandler h;
    return h;
}

std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> r;
    return r;
}

EndingWatcher& watcher() {
    static EndingWatcher w;
    return w;
}
} // namespace

void endProgram(int exitCode) {
    for (const std::function<void()>& release : releases())
        release();
    // std::_Exit need not flush streams, so pending output is written first.
    std::fflush(stdout);
    std::fflush(stderr);
    if (watcher())
        watcher()(exitCode);
    std::_Exit(exitCode);
}

void releaseAtEnd(std::function<void()> release) {
    releases().push_back(std::move(release));
}

void setEndingWatcher(EndingWatcher w) {
    watcher() = std::move(w);
}

StandardAnswer showStandardBox(const QString& rawText, StandardButtons buttons, bool exclamation) {
    const QString text = shownName(rawText);
    if (handler())
        return handler()(text, buttons, exclamation);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    // Without a handler, only an Ok box answers Ok; a RetryCancel box answers Cancel, never Retry.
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
