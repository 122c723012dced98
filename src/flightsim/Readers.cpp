#include "Readers.h"

#include "FsNames.h"
#include "FsText.h"
#include "app/Shared.h"
#include "platform/Ansi.h"
#include "platform/Ending.h"

namespace skv {
namespace {

const QString kHeader = QStringLiteral("[FLTSIM.");
const QString kTitle = QStringLiteral("TITLE=");
const QString kSim = QStringLiteral("SIM=");

} // namespace

qsizetype findKey(QStringView text, QStringView key, qsizetype from) {
    qsizetype anchor = 0;
    while (anchor < key.size() && key[anchor].isLetter())
        ++anchor;
    if (anchor == key.size())
        return text.indexOf(key, from, Qt::CaseInsensitive);
    for (qsizetype at = text.indexOf(key[anchor], from + anchor); at >= 0; at = text.indexOf(key[anchor], at + 1)) {
        const qsizetype start = at - anchor;
        if (start + key.size() > text.size())
            return -1;
        if (text.sliced(start, key.size()).compare(key, Qt::CaseInsensitive) == 0)
            return start;
    }
    return -1;
}

namespace {

// The "[FLTSIM." sections in file order. The next header is looked for from 11 characters after the
// current "[" on; a section stops two characters before the next header (the line feed in between
// belongs to none), and the last one runs to the end of the text.
QStringList sections(const QString& text) {
    QStringList found;
    qsizetype header = findKey(text, kHeader, 0);
    while (header >= 0) {
        const qsizetype next = findKey(text, kHeader, header + 11);
        found.append(next < 0 ? text.mid(header) : text.mid(header, next - 1 - header));
        header = next;
    }
    return found;
}

// The key as the section writes it, else as "KEY = value"; empty when it has neither.
QString sectionValue(const QString& section, const QString& key) {
    const qsizetype at = findKey(section, key, 0);
    if (at >= 0)
        return valueAt(section, at + key.size());
    return spacedKeyValue(section, key.chopped(1), 0, section.size());
}

} // namespace

qsizetype spacedKeyLine(QStringView text, QStringView key, qsizetype from, qsizetype& value) {
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const auto lineEndChar = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    const auto nextLine = [&](qsizetype at) {
        while (at < text.size() && !lineEndChar(text[at]))
            ++at;
        return at + 1;
    };
    const qsizetype size = text.size();
    if (from > size)
        return -1;
    // At the start of a line: blanks or tabs, the key, at least one blank or tab, '=', blanks or tabs.
    for (qsizetype line = from > 0 && !lineEndChar(text[from - 1]) ? nextLine(from) : from; line <= size;
         line = nextLine(line)) {
        qsizetype at = line;
        while (at < size && blank(text[at]))
            ++at;
        if (size - at < key.size() || text.sliced(at, key.size()).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        qsizetype equals = at + key.size();
        while (equals < size && blank(text[equals]))
            ++equals;
        if (equals == at + key.size() || equals == size || text[equals] != QLatin1Char('='))
            continue;
        value = equals + 1;
        while (value < size && blank(text[value]))
            ++value;
        return line;
    }
    return -1;
}

QString spacedKeyValue(const QString& text, const QString& key, qsizetype from, qsizetype to) {
    qsizetype value = 0;
    const qsizetype line = spacedKeyLine(text, key, from, value);
    return line < 0 || line >= to ? QString() : valueAt(text, value);
}

void planeNames(const QByteArray& cfg, QStringList& titles, QStringList& sims) {
    titles = QStringList{QString()};
    sims = QStringList{QString()};
    for (const QString& section : sections(ansi::decode(cfg))) {
        // A section without a title describes no aircraft; one odd add-on must not stop the lists.
        const QString title = sectionValue(section, kTitle);
        if (title.isEmpty())
            continue;
        titles.insert(titles.size() - 1, title);
        sims.insert(sims.size() - 1, sectionValue(section, kSim));
    }
}

void GetPlaneName(const QString& folder, QStringList& titles, QStringList& sims) {
    try {
        titles = QStringList{QString()};
        sims = QStringList{QString()};
        QByteArray bytes;
        if (fso().ReadExistingFile(folder + QLatin1Char('/') + kAircraftCfgName, bytes))
            planeNames(bytes, titles, sims);
    } catch (const SkvError& e) {
        reportAndEnd(QStringLiteral("GetPlaneNameErr : ") + e.text());
    }
}

QString GetFlyTitle(const QString& fltPath) {
    try {
        return keyValue(fso().ReadAll(fltPath), QStringLiteral("Title="), Qt::CaseSensitive, fltPath);
    } catch (const SkvError& e) {
        reportAndEnd(QStringLiteral("GetFlyTitleErr: ") + e.text());
    }
}

} // namespace skv
