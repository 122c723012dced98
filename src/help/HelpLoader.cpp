#include "Help.h"
#include "HelpModule.h"
#include "app/Ui.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include <unistd.h>

// Qt GUI's hook for the one OpenGL context that the browser engine's contexts share with. The engine sets
// it up itself when it is loaded before the application object; loaded later, it expects to find it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace skv {
namespace {

const QString kNoSandbox = QStringLiteral("--no-sandbox");

QString& moduleFolderOverride() {
    static QString folder;
    return folder;
}

QString moduleFolder() {
    return moduleFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolderOverride();
}

// Made on the first Help rather than at start-up, where it would bring up OpenGL in every session.
void prepareEngineGraphics() {
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

// Loaded once and kept: the help window and the engine live in it until the program ends.
HelpModuleEntry helpModule(QString& error) {
    static QLibrary module;
    if (!module.isLoaded()) {
        prepareEngineGraphics();
        module.setFileName(moduleFolder() + QLatin1Char('/') + QLatin1String(kHelpModuleName));
        if (!module.load()) {
            error = module.errorString();
            return nullptr;
        }
    }
    auto entry = reinterpret_cast<HelpModuleEntry>(module.resolve(kHelpModuleEntry));
    if (!entry)
        error = module.errorString();
    return entry;
}

void sayHelpCannotOpen(const QString& why) {
    ShowMsg(program::title() + QStringLiteral(" - Help"), QStringLiteral("Help cannot open. %1").arg(why),
            msgIcon::Information, msgButtons::Ok);
}

} // namespace

void setHelpModuleFolderForTests(const QString& folder) {
    moduleFolderOverride() = folder;
}

HelpHost programHelpHost() {
    return HelpHost{&program::folder, &settings::get};
}

EngineStart thisProcess() {
    EngineStart start;
    start.root = geteuid() == 0;
    start.sandboxSwitchInEnvironment = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    start.chromiumFlags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    start.arguments = QCoreApplication::arguments();
    return start;
}

QString engineObstacle(const EngineStart& start) {
    if (!start.root || start.sandboxSwitchInEnvironment)
        return {};
    // The engine reads its switches from this variable and from the command line after "--webEngineArgs".
    const qsizetype engineArguments = start.arguments.indexOf(QStringLiteral("--webEngineArgs"));
    if (start.chromiumFlags.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(kNoSandbox) ||
        (engineArguments > 0 && start.arguments.mid(engineArguments + 1).contains(kNoSandbox)))
        return {};
    return QStringLiteral("Its browser does not run as root inside its sandbox. Start %1 as an ordinary user, "
                          "or with QTWEBENGINE_DISABLE_SANDBOX=1 set.")
        .arg(program::title());
}

void openHelp() {
    const QString obstacle = engineObstacle(thisProcess());
    if (!obstacle.isEmpty()) {
        sayHelpCannotOpen(obstacle);
        return;
    }
    QString error;
    const HelpModuleEntry showBrowser = helpModule(error);
    if (!showBrowser) {
        sayHelpCannotOpen(error);
        return;
    }
    const HelpHost host = programHelpHost();
    showBrowser(&host);
}

} // namespace skv
