#pragma once

// Scene objects and components that records refer to, always through weak handles (engine::Ref).
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ChatBox;
class Options;
class RepairSingleAnimation;
