/*
 * Builds the on-disk fixtures the benchmarks run against: an FS2000 installation, folders of
 * aircraft and a deep folder tree for a search. Every file goes through writeFile, which makes the
 * parent folders first and ends the process with qFatal on a failed open or a short write, so no
 * run goes on over a half-written tree. makeFs2000 and addAircraft both take their aircraft.cfg
 * text from aircraftCfg, and makeSearchTree hands the recursion to makeLevel, which counts the
 * folders it makes.
 */
#include "Trees.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bench {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray aircraftCfg(const QString& title, const QString& sim, int liveries, bool spaced) {
    const QByteArray equals = spaced ? " = " : "=";
    QByteArray text;
    for (int i = 0; i < liveries; ++i) {
        const QString name = i == 0 ? title : QStringLiteral("%1 livery %2").arg(title).arg(i + 1);
        text += "[fltsim." + QByteArray::number(i) + "]\r\ntitle" + equals + name.toLatin1() + "\r\nsim" + equals +
                sim.toLatin1() + "\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=" + QByteArray::number(i) +
                "\r\nkb_checklists=\r\n\r\n";
    }
    text += "[General]\r\natc_type=BENCH\r\natc_model=B1\r\nperformance=Cruise 180 kts\r\n\r\n"
            "[WEIGHT_AND_BALANCE]\r\n";
    // The size is checked before each line is added, so the text ends at 3000 bytes or up to one
    // line (58 bytes for index 0) beyond; if the liveries alone reach 3000 bytes, no station lines
    // are added.
    for (int i = 0; text.size() < 3000; ++i)
        text += "station_load." + QByteArray::number(i) + "=170.000000, 4.500000, -1.000000, 0.000000\r\n";
    return text;
}

void makeFs2000(const QString& root) {
    writeFile(root + "/Fs2000.exe", "MZ");
    writeFile(root + "/fs2000.cfg", "[MAIN]\r\nUSER_OBJECTS=1\r\n\r\n[PREFS]\r\nSHOW_OPENING_SCREEN=1\r\n"
                                    "SITUATION=FLIGHTS\\OTHER\\FS2000\r\n\r\n[DISPLAY]\r\nMODE=1\r\n");
    writeFile(root + "/Flights/Other/Fs2000.flt", "[Main]\r\nTitle=Default Flight\r\n\r\n[Sim.0]\r\nSim=c182\r\n\r\n"
                                                  "[Aircraft]\r\nAircraft=Cessna Skylane 182S\r\n\r\n");
    QDir().mkpath(root + "/Aircraft/FsfsConv");
    writeFile(root + "/Aircraft/c182/Aircraft.cfg", aircraftCfg("Cessna Skylane 182S", "c182"));
}

QStringList addAircraft(const QString& parent, int count, int firstNumber) {
    static const QString cfgNames[] = {QStringLiteral("aircraft.cfg"), QStringLiteral("Aircraft.cfg"),
                                       QStringLiteral("AIRCRAFT.CFG")};
    QStringList names;
    for (int i = firstNumber; i < firstNumber + count; ++i) {
        // Five digits, padded with zeros: 7 gives "Plane00007".
        const QString name = QStringLiteral("Plane%1").arg(i, 5, 10, QLatin1Char('0'));
        // With the default firstNumber 1, Plane00001 gets "Aircraft.cfg", Plane00002
        // "AIRCRAFT.CFG", Plane00003 "aircraft.cfg", and Plane00004, Plane00008 and so on are
        // written with blanks around the equals signs.
        writeFile(parent + '/' + name + '/' + cfgNames[i % 3],
                  aircraftCfg("Bench Aircraft " + name, name.toLower(), 3, i % 4 == 0));
        writeFile(parent + '/' + name + "/Plane.bmp", QByteArray(2048, 'B'));
        names.append(name);
    }
    return names;
}

namespace {

// Returns the folders made at and below `folder`. `last` stays true only down the last child at
// each depth, so exactly one leaf gets the flight file. For fanOut {2, 3}: 1 + 2 * (1 + 3) = 9
// folders.
int makeLevel(const QString& folder, const QList<int>& fanOut, int depth, bool last) {
    QDir().mkpath(folder);
    if (depth == fanOut.size()) {
        if (last)
            writeFile(folder + "/Fs2000.flt", "[Main]\r\nTitle=Bench Flight\r\n");
        return 1;
    }
    int count = 1;
    for (int i = 0; i < fanOut[depth]; ++i) {
        const QString child = folder + QStringLiteral("/Folder%1").arg(i, 4, 10, QLatin1Char('0'));
        count += makeLevel(child, fanOut, depth + 1, last && i == fanOut[depth] - 1);
    }
    return count;
}

} // namespace

int makeSearchTree(const QString& root, const QList<int>& fanOut) {
    QDir().mkpath(root);
    return makeLevel(root, fanOut, 0, true);
}

} // namespace bench
