#pragma once

#include "state/ContentPack.h"

// Registers a template for every unit of the pack under its `prefab` name: creatures with their state
// and species, resource nodes with their model and opening animation, NPCs with a model. Each unit
// kind is drawn in a shape and colour of its own.
void RegisterUnitTemplates(const ContentPack& content);
