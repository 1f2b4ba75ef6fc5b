/*
 * Shows the vault inventory module, or does nothing when its handle is empty.
 */
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"

void ManagerCanvas::ShowVaultScreens() { SetModuleShown(moduleInventoryVault, true); }
