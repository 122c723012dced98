list(APPEND SKV_CORE_SOURCES
    flightsim/FsNames.cpp flightsim/FsNames.h
    flightsim/FsText.h
    flightsim/Readers.cpp flightsim/Readers.h
    flightsim/DefaultFlight.cpp flightsim/DefaultFlight.h
    flightsim/DefPlane.cpp flightsim/DefPlane.h
)
