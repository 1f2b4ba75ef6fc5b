#pragma once

class ManagerCanvas;

// The chosen language and the chosen character slot look different from the others of their group.
void MarkChosenButtons(ManagerCanvas& canvas);
