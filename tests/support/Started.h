#pragma once

#include "support/FsTree.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

namespace skv::test {

// The standard tree as the FS2000 folder of the settings, every message answered by `scripted`. start()
// runs Start, which fills the main window; on this tree it shows no message.
struct Started {
    TestEnv env;
    FsTree tree;
    ScriptedUi scripted;

    Started();
    void start();
};

} // namespace skv::test
