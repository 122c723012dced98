#include "Readers.h"

#include "FsText.h"
#include "app/Shared.h"
#include "platform/Ending.h"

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

} // namespace

void GetPlaneName(const QString& folder, QStringList& titles, QStringList& sims) {
    try {
        titles = QStringList{QString()};
        sims = QStringList{QString()};
        const QString file = folder + QStringLiteral("/Aircraft.cfg");
        if (!fso().FileExists(file))
            return;
        for (const QString& section : sections(fso().ReadAll(file))) {
            // A section without a title describes no aircraft; one odd add-on must not stop the lists.
            const qsizetype title = section.indexOf(kTitle, 0, Qt::CaseInsensitive);
            if (title < 0)
                continue;
            const QString value = valueAt(section, title + kTitle.size());
            if (value.isEmpty())
                continue;
            const qsizetype sim = section.indexOf(kSim, 0, Qt::CaseInsensitive);
            titles.insert(titles.size() - 1, value);
            sims.insert(sims.size() - 1, sim < 0 ? QString() : valueAt(section, sim + kSim.size()));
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
