#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

class ManagerCanvas;

// The templates of rows, tiles, notices and bubbles the screens create at run time.
void BuildInterfaceTemplates(ManagerCanvas& canvas);

engine::Template FloatingNoticeTemplate();
