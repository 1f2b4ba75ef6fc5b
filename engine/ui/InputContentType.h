#pragma once

namespace engine {

// Password fields show each character as '*'.
enum class InputContentType { Standard, Password };

}  // namespace engine
