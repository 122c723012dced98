list(APPEND SKV_GUI_SOURCES
    help/Help.h
    help/HelpBrowser.cpp
    help/AboutBox.cpp
)
