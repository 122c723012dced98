/*
 * Points the settings at the standard tree and hooks in the scripted Ui; start() runs Start and
 * fails if any message was shown.
 */
#include "Started.h"

#include "app/Start.h"
#include "app/Ui.h"
#include "platform/SettingsStore.h"

#include <QTest>

namespace skv::test {

Started::Started() {
    tree.makeStandard();
    settings::set("FsPath", tree.fsPath());
    setUi(&scripted);
}

void Started::start() {
    Start();
    // value(0) returns an empty Message when the list is empty, and the description is built even
    // when the check passes.
    QVERIFY2(scripted.messages.isEmpty(), qPrintable("start-up said: " + scripted.messages.value(0).title + " | " +
                                                     scripted.messages.value(0).prompt));
}

} // namespace skv::test
