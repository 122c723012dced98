list(APPEND SKV_CORE_SOURCES
    app/Shared.cpp app/Shared.h
    app/Log.cpp app/Log.h
    app/Ui.cpp app/Ui.h
    app/ProgramLock.cpp app/ProgramLock.h
)
list(APPEND SKV_GUI_SOURCES
    app/SkvApplication.cpp app/SkvApplication.h
    app/Start.cpp app/Start.h
    app/Look.cpp app/Look.h
    app/Controls.cpp app/Controls.h
    app/CutText.cpp app/CutText.h
    app/LoadedWindow.h
    app/Artwork.cpp app/Artwork.h app/ArtworkParts.h
    app/MainArtwork.cpp
    app/Settings.cpp app/Settings.h
    app/Fs2kPathDlg.cpp app/Fs2kPathDlg.h
    app/MsgDialog.cpp app/MsgDialog.h
    app/Splash.cpp app/Splash.h
    app/WindowUi.cpp app/WindowUi.h
)
