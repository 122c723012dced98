list(APPEND SKV_GUI_SOURCES
    help/Help.h
    help/HelpBrowser.h
    help/HelpBrowser.cpp
    help/AboutBox.h
    help/AboutBox.cpp
)
