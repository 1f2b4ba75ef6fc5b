#pragma once

#include <string>

namespace engine {

// What the game may ask about the machine it runs on. Read from the system each call, except the
// graphics device, which the windowed front end declares (headless until then).
class SystemInfo {
public:
    static std::string DeviceModel();
    static std::string ProcessorType();
    static int ProcessorCount();
    static std::string GraphicsDeviceName();
    static int GraphicsMemorySize();  // MB
    static int SystemMemorySize();    // MB
    static std::string OperatingSystem();

    static void SetGraphicsDevice(const std::string& name, int memoryMb);
};

}  // namespace engine
