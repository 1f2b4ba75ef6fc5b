#pragma once

// Scene objects and components that records refer to. Records never dereference them; each field of
// these types is a plain pointer until the scene's weak handles exist and becomes a handle then.
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ChatBox;
class Options;
class RepairSingleAnimation;
