#include "SkvApplication.h"

#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"

#include <QMessageBox>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skv {

SkvApplication::SkvApplication(int& argc, char** argv) : QApplication(argc, argv) {
#ifdef __GLIBC__
    // Start-up reads the aircraft on as many threads as there are cores, and each thread would keep a heap
    // of its own for the whole session: they share a few.
    mallopt(M_ARENA_MAX, 4);
#endif
    setApplicationName(program::title());
    installStandardBox();
}

bool SkvApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const SkvError& error) {
        showStandardBox(error.text());
    } catch (const std::exception& error) {
        showStandardBox(QString::fromLocal8Bit(error.what()));
    }
    endProgram(1);
}

void installStandardBox() {
    setStandardBoxHandler([](const QString& text, StandardButtons buttons, bool exclamation) {
        QMessageBox box(exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, program::title(), text);
        if (buttons == StandardButtons::Ok) {
            box.setStandardButtons(QMessageBox::Ok);
            box.exec();
            return StandardAnswer::Ok;
        }
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Retry ? StandardAnswer::Retry : StandardAnswer::Cancel;
    });
}

} // namespace skv
