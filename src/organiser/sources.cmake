list(APPEND SKV_CORE_SOURCES
    organiser/CatFile.cpp organiser/CatFile.h
    organiser/CatFolders.cpp organiser/CatFolders.h
    organiser/AircraftReading.cpp organiser/AircraftReading.h
    organiser/Planes.cpp organiser/Planes.h
    organiser/CatSwap.cpp organiser/CatSwap.h organiser/SwapPlan.h
    organiser/SwapJournal.cpp organiser/SwapJournal.h
    organiser/SwapReplay.cpp
    organiser/FolderCommands.cpp organiser/FolderCommands.h
    organiser/Restore.cpp organiser/Restore.h
)
list(APPEND SKV_GUI_SOURCES
    organiser/Organiser.h
    organiser/SortedList.cpp organiser/SortedList.h
    organiser/MainForm.cpp organiser/MainForm.h
    organiser/CatCommands.cpp
    organiser/CatDialog.cpp organiser/CatDialog.h
    organiser/Transfer.cpp
    organiser/TrashCommands.cpp
    organiser/TrashFrm.cpp organiser/TrashFrm.h
    organiser/OptFrm.cpp organiser/OptFrm.h
    organiser/PctForm.cpp organiser/PctForm.h
)
