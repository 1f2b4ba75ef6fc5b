#include "app/ClientScene.h"

#include "engine/core/Scene.h"

void BuildClientScene(engine::Scene&, const ClientOptions&) {}
