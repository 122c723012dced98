list(APPEND SKV_CORE_SOURCES
    organiser/CatFile.cpp organiser/CatFile.h
    organiser/CatFolders.cpp organiser/CatFolders.h
    organiser/Planes.cpp organiser/Planes.h
)
list(APPEND SKV_GUI_SOURCES
    organiser/Organiser.h
    organiser/SortedList.cpp organiser/SortedList.h
    organiser/Pictures.cpp organiser/Pictures.h
    organiser/MainForm.cpp organiser/MainForm.h
)
