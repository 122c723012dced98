list(APPEND SKV_CORE_SOURCES
    flightsim/Readers.cpp flightsim/Readers.h
    flightsim/DefPlane.cpp flightsim/DefPlane.h
)
