#pragma once

#include "platform/Fso.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

namespace skv {

// One category: a record of SKV.DAT. Name is kept at its fixed width of 30 characters.
struct CatRec {
    QString Name;
    bool Active = false;
    bool Deleted = false;
};

// One aircraft list line. Title and Sim are cut at 50 characters and kept without the blanks that would
// pad them to that width (a line shows them without); Path is never cut.
struct PlaneRec {
    QString Title;
    QString Sim;
    QString Path;
    bool Linked = false;
    bool IsDefault = false;
};

constexpr int kLeft = 0;
constexpr int kRight = 1;

// The module-level state shared by the whole program, one instance for the run.
struct SharedState {
    std::unique_ptr<Fso> FsoObject;
    QString FsPath;               // the FS2000 folder, always ending in '/'
    quint32 MainColor = 0xFFFF00; // a Windows colour value, 0x00BBGGRR
    QString MsgText;

    QVector<CatRec> CatTable;                     // indexed by category number; element 0 unused
    std::array<QVector<PlaneRec>, 2> PlanesTable; // indexed by side, then row
    QVector<PlaneRec> TrashTable;

    int CatSide = 0;
    int PlaneSide = 0;
    int LastSide = 0;
    bool TrashDeleting = false;

    QString DefPlaneName; // empty until a run identifies the default aircraft
    QString DefPlanePath; // full path of its folder, no final '/'
    bool DefPlaneUnknown = false;
    QString DefFltPath;
};

SharedState& state();
// Back to the state of a program that has just started (tests).
void resetState();
// The shared file-system object; created on first use when Main has not created it.
Fso& fso();

// A Windows colour value (blue, green, red from the high byte down) as a QColor.
QColor winColor(quint32 bgr);

} // namespace skv
