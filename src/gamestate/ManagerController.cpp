/*
 * Publishes this component as the shared `instance` when it starts.
 */
#include "gamestate/ManagerController.h"

void ManagerController::Start() { instance = this; }
