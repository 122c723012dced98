#pragma once

#include <QString>
#include <QStringList>

namespace skv {

// Titles and sim names of the aircraft that an aircraft folder's aircraft.cfg describes, in file
// order, each list followed by one spare empty entry (so the last index is the aircraft count).
void GetPlaneName(const QString& folder, QStringList& titles, QStringList& sims);
// The same from the bytes of an aircraft.cfg already read. Touches nothing shared: fills call it on
// several threads.
void planeNames(const QByteArray& cfg, QStringList& titles, QStringList& sims);
// The value of the first line from `from` on, starting before `to`, that writes the key (any letter
// case) with blanks or tabs before its '=', as add-on authors write "title = ..."; the blanks after
// '=' are not part of it. Empty when there is no such line.
QString spacedKeyValue(const QString& text, const QString& key, qsizetype from, qsizetype to);
// Where the first such line from `from` on starts, -1 when there is none; `value` gets where its value
// starts. Looks at each character once.
qsizetype spacedKeyLine(QStringView text, QStringView key, qsizetype from, qsizetype& value);
// Where the key stands from `from` on, in any letter case, as QString::indexOf finds it. The key holds a
// character that is no letter ('[' or '='), and only that very character matches it: the search runs
// from one of those to the next instead of comparing at every character.
qsizetype findKey(QStringView text, QStringView key, qsizetype from);
// The title of a flight file (full path with its ".FLT").
QString GetFlyTitle(const QString& fltPath);

} // namespace skv
