#pragma once

#include <QApplication>

namespace skv {

// The application object. An error that leaves an event handler without a handler of its own is
// reported in the platform's standard box, and the program ends.
class SkvApplication : public QApplication {
    Q_OBJECT
public:
    SkvApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The platform's standard message box as a QMessageBox (installed by SkvApplication).
void installStandardBox();

} // namespace skv
