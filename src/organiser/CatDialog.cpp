#include "CatDialog.h"
