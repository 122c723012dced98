#pragma once

#include <QString>
#include <QStringList>

namespace skv {

// Opens the help browser, modeless; a second call shows the same window. The browser and its engine are
// loaded on the first call. When the engine cannot start here, a message says why and nothing else happens.
void openHelp();
// The help module lies beside the executable; tests point elsewhere.
void setHelpModuleFolderForTests(const QString& folder);
// Shows the about box, modeless; a second call shows the same window.
void showAboutBox();

// Why the browser engine would refuse to start in this process, or empty text when it can start. The engine
// does not run as root inside its sandbox, and it ends the whole process instead of failing alone.
struct EngineStart {
    bool root = false;
    bool sandboxSwitchInEnvironment = false; // QTWEBENGINE_DISABLE_SANDBOX set, whatever its value
    QString chromiumFlags;                   // QTWEBENGINE_CHROMIUM_FLAGS
    QStringList arguments;                   // the program's command line
};
EngineStart thisProcess();
QString engineObstacle(const EngineStart& start);

} // namespace skv
