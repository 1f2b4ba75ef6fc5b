/*
 * Writes the component's public colour on each update, so later edits show.
 */
#include "shell/AmbientTest.h"

#include "engine/render/RenderSettings.h"

void AmbientTest::Update() { engine::RenderSettings::SetAmbientLight(ambient_light); }
