#include "game/rules/GameEnums.h"
