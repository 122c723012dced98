#include "Readers.h"

#include "platform/SkvError.h"

namespace skv {

void GetPlaneName(const QString&, QStringList& titles, QStringList& sims) {
    titles = QStringList{QString()};
    sims = QStringList{QString()};
}

QString GetFlyTitle(const QString&) {
    throw SkvError(err::InvalidCall, QStringLiteral("not built yet"));
}

} // namespace skv
