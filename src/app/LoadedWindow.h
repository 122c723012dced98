#pragma once

#include <QPointer>

#include <memory>

namespace skv {

// The one window of a kind that the program loads on its first touch and keeps until it is unloaded or
// closed. A window deleted any other way is forgotten too.
template <typename Window> class LoadedWindow {
public:
    // The window while it is loaded, else null.
    static Window* window() { return slot(); }
    static bool isLoaded() { return !slot().isNull(); }

    // The loaded window, else a new one from `make`. It counts as loaded before `load` runs on it, so
    // that its load may touch it.
    template <typename Make> static Window& get(Make make, void (Window::*load)() = nullptr) {
        if (!slot()) {
            Window* window = make();
            slot() = window;
            if (load)
                (window->*load)();
        }
        return *slot();
    }
    // As get, but the window counts as loaded only once its load went through: a failed load leaves none.
    template <typename Make> static Window& getOnceLoaded(Make make, void (Window::*load)()) {
        if (!slot()) {
            std::unique_ptr<Window> window(make());
            (window.get()->*load)();
            slot() = window.release();
        }
        return *slot();
    }

    static void set(Window* window) { slot() = window; }
    // Forgets `window` when it is the loaded one, without deleting it.
    static void forget(const Window* window) {
        if (slot() == window)
            slot() = nullptr;
    }
    // Forgets the loaded window and hands it over; null when none is loaded.
    static Window* release() {
        Window* window = slot();
        slot() = nullptr;
        return window;
    }
    // Deletes the loaded window, if any; it counts as loaded until it is gone.
    static void unload() {
        delete slot().data();
        slot() = nullptr;
    }

private:
    static QPointer<Window>& slot() {
        static QPointer<Window> window;
        return window;
    }
};

} // namespace skv
