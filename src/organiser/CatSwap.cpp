#include "CatSwap.h"
