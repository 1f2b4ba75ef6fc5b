/*
 * Start stores the object's own address in `instance`, replacing any earlier value.
 */
#include "state/ManagerController.h"

void ManagerController::Start() { instance = this; }
