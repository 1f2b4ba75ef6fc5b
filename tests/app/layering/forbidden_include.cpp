#include "ui/ManagerCanvas.h"
