#pragma once

#include <QString>
#include <QStringList>

namespace skv {

// Titles and sim names of the aircraft that an aircraft folder's aircraft.cfg describes, in file
// order, each list followed by one spare empty entry (so the last index is the aircraft count).
void GetPlaneName(const QString& folder, QStringList& titles, QStringList& sims);
// The title of a flight file (full path with its ".FLT").
QString GetFlyTitle(const QString& fltPath);

} // namespace skv
