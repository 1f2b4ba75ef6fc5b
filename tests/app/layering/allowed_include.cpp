#include "state/Character.h"
