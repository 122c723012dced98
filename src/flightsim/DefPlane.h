#pragma once

#include <QString>

namespace skv {

// Finds FS2000's default aircraft (DefPlaneName, DefPlanePath) or sets DefPlaneUnknown.
void GetDefPlane();

// Whether an aircraft.cfg's text holds the title as the default aircraft is looked for: each "[FLTSIM."
// header is paired with the first "TITLE=" after its own line, or with its own "title = ..." line when
// it has no "TITLE=", and the walk goes on from the end of the compared line. `work` holds each title
// compared. `steps`, when given, adds up the characters the walk's searches passed over.
bool holdsDefaultTitle(const QString& cfg, const QString& name, QString& work, qsizetype* steps = nullptr);

} // namespace skv
