list(APPEND SKV_CORE_SOURCES
    app/Shared.cpp app/Shared.h
    app/Log.cpp app/Log.h
    app/Ui.cpp app/Ui.h
)
list(APPEND SKV_GUI_SOURCES
    app/SkvApplication.cpp app/SkvApplication.h
    app/Start.cpp app/Start.h
    app/Look.cpp app/Look.h
)
