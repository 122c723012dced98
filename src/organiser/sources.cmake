list(APPEND SKV_CORE_SOURCES
    organiser/CatFile.cpp organiser/CatFile.h
)
list(APPEND SKV_GUI_SOURCES
    organiser/Organiser.h organiser/MainForm.cpp
)
