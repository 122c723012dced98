list(APPEND SKV_GUI_SOURCES
    help/Help.h
    help/HelpLoader.cpp
    help/HelpModule.h
    help/AboutBox.h
    help/AboutBox.cpp
)
# The help browser and its engine: built into the help module, loaded when Help is first opened.
set(SKV_HELP_BROWSER_SOURCES
    help/HelpBrowser.h
    help/HelpBrowser.cpp
)
set(SKV_HELP_MODULE_SOURCES
    help/HelpModuleEntry.cpp
)
