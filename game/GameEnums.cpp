#include "game/GameEnums.h"
