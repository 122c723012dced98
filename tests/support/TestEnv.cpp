/*
 * Gives each test its own program and settings folders. It puts the shared state, the aircraft
 * reading's settings and the Ui back to their defaults both when a test starts and when it ends,
 * so nothing a test leaves behind reaches the next one. logTags reads the program's log and keeps
 * each line's text after its first " - ".
 */
#include "TestEnv.h"

#include "app/Shared.h"
#include "app/Ui.h"
#include "organiser/AircraftReading.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"

#include <QFile>

namespace skv::test {
namespace {

void resetReading() {
    AircraftReading& reading = aircraftReading();
    reading.keepReadings(false);
    reading.setOneByOne(false);
    reading.setThreadCount(AircraftReading::defaultThreadCount());
}

} // namespace

TestEnv::TestEnv() {
    program::setFolderForTests(program_.path());
    settings::setFolderForTests(settings_.path());
    resetState();
    resetReading();
    setUi(nullptr);
}

TestEnv::~TestEnv() {
    setUi(nullptr);
    resetState();
    resetReading();
}

QString TestEnv::logPath() const {
    return program_.path() + QStringLiteral("/skv.log");
}

QStringList TestEnv::logTags() const {
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList tags;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const int dash = line.indexOf(QStringLiteral(" - "));
        // A line "x - Start" gives "Start"; a line without " - " is kept whole. Lines are split on
        // CRLF, and empty ones are dropped.
        tags.append(dash < 0 ? line : line.mid(dash + 3));
    }
    return tags;
}

} // namespace skv::test
