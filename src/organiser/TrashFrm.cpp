#include "TrashFrm.h"
