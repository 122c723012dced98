#pragma once

#include "app/Shared.h"

#include <QVector>

namespace skv {

// The rows of one category folder (path ending in '/'): one per aircraft title of every aircraft
// folder that holds an aircraft.cfg, FSFSCONV left out, sub-folders in listing order, titles in file
// order. Fails when the folder cannot be listed.
QVector<PlaneRec> readCatPlanes(const QString& folder);
// Starts reading the folder's aircraft in the background, for a readCatPlanes of it before the event
// loop runs; nothing when the folder cannot be listed (the fill then reads and reports it).
void readCatPlanesAhead(const QString& folder);

// An aircraft list line: "|> " and " [DEFAULT]" around the default aircraft, " (L)" after a title that
// shares its folder with others.
QString planeLine(const PlaneRec& row);

} // namespace skv
