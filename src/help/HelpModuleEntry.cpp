/*
 * The module's exported entry, which shows the help browser with the program's host.
 */
#include "HelpBrowser.h"
#include "HelpModule.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void skvShowHelpBrowser(const skv::HelpHost* host) {
    skv::showHelpBrowser(*host);
}
