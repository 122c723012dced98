/*
 * Holds one SharedState for the run, creates the file-system object when first needed, and
 * converts 0x00BBGGRR values to QColor.
 */
#include "Shared.h"

namespace skv {

SharedState& state() {
    static SharedState shared;
    return shared;
}

void resetState() {
    state() = SharedState();
}

Fso& fso() {
    if (!state().FsoObject)
        state().FsoObject = std::make_unique<Fso>();
    return *state().FsoObject;
}

QColor winColor(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace skv
