#include "Readers.h"

#include "FsNames.h"
#include "FsText.h"
#include "app/Shared.h"
#include "platform/Ending.h"

#include <QRegularExpression>

namespace skv {
namespace {

const QString kHeader = QStringLiteral("[FLTSIM.");
const QString kTitle = QStringLiteral("TITLE=");
const QString kSim = QStringLiteral("SIM=");

// The "[FLTSIM." sections in file order. The next header is looked for from 11 characters after the
// current "[" on; a section stops two characters before the next header (the line feed in between
// belongs to none), and the last one runs to the end of the text.
QStringList sections(const QString& text) {
    QStringList found;
    qsizetype header = text.indexOf(kHeader, 0, Qt::CaseInsensitive);
    while (header >= 0) {
        const qsizetype next = text.indexOf(kHeader, header + 11, Qt::CaseInsensitive);
        found.append(next < 0 ? text.mid(header) : text.mid(header, next - 1 - header));
        header = next;
    }
    return found;
}

// The key as the section writes it, else as "KEY = value"; empty when it has neither.
QString sectionValue(const QString& section, const QString& key) {
    const qsizetype at = section.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return valueAt(section, at + key.size());
    return spacedKeyValue(section, key.chopped(1), 0, section.size());
}

} // namespace

QString spacedKeyValue(const QString& text, const QString& key, qsizetype from, qsizetype to) {
    // At the start of a line: the key, blanks or tabs, '=', then the value without the blanks after '='.
    const QRegularExpression line(
        QStringLiteral("(?<![^\\r\\n])[ \\t]*%1[ \\t]+=[ \\t]*").arg(QRegularExpression::escape(key)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = line.match(text, from);
    if (!match.hasMatch() || match.capturedStart() >= to)
        return QString();
    return valueAt(text, match.capturedEnd());
}

void GetPlaneName(const QString& folder, QStringList& titles, QStringList& sims) {
    try {
        titles = QStringList{QString()};
        sims = QStringList{QString()};
        // One look at the folder tells whether the file is there and how the disk spells it.
        const QString file = fso().ExistingFile(folder + QLatin1Char('/') + kAircraftCfgName);
        if (file.isEmpty())
            return;
        for (const QString& section : sections(fso().ReadAll(file))) {
            // A section without a title describes no aircraft; one odd add-on must not stop the lists.
            const QString title = sectionValue(section, kTitle);
            if (title.isEmpty())
                continue;
            titles.insert(titles.size() - 1, title);
            sims.insert(sims.size() - 1, sectionValue(section, kSim));
        }
    } catch (const SkvError& e) {
        ReportAndEnd(QStringLiteral("GetPlaneNameErr : ") + e.text());
    }
}

QString GetFlyTitle(const QString& fltPath) {
    try {
        return keyValue(fso().ReadAll(fltPath), QStringLiteral("Title="), Qt::CaseSensitive, fltPath);
    } catch (const SkvError& e) {
        ReportAndEnd(QStringLiteral("GetFlyTitleErr: ") + e.text());
    }
}

} // namespace skv
