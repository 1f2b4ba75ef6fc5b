#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

class ManagerCanvas;
class ManagerData;

// The connection under `managers`: the Socket.IO client pointed at the authorization server of the
// session settings, and the NetworkCommunication component that uses it.
void BuildConnection(engine::Scene& scene, engine::GameObject& managers);

// What the server session and the platform services need of the rest of the scene: the server-list
// button template and parent, the avatar template of other players, the chat bubbles' template and
// layer (unless the interface made them), and the platform services' component with its texts.
void BuildSessionParts(engine::Scene& scene, engine::GameObject& managers, ManagerCanvas& canvas, ManagerData& data);

// The avatar of another player; `hairs` and `beards` are the numbers of look variants.
engine::Template AvatarTemplate(int hairs, int beards);
engine::Template ServerButtonTemplate();
engine::Template ChatBubbleTemplate();
