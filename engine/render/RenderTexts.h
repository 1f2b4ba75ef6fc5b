#pragma once

namespace engine {

// The tag that marks the camera `Camera::main()` answers.
inline constexpr const char* kMainCameraTag = "MainCamera";

}  // namespace engine
