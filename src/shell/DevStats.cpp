/*
 * Fills one text with device facts at start, then measures frame counts about once a second. A
 * countdown fed by the frame time spaces the readings, and each reading is the difference between
 * two values of the engine's frame counter.
 */
#include "shell/DevStats.h"

#include <string>

#include "engine/services/SystemInfo.h"
#include "engine/time/Time.h"
#include "shell/ShellTexts.h"

using T = DiagnosticsTexts;

void DevStats::Start() {
    if (engine::Text* facts = txtSceneLoad.get()) {
        facts->text = std::string(T::kDevice) + engine::SystemInfo::DeviceModel() + "\n" + std::string(T::kProcessor) +
                      engine::SystemInfo::ProcessorType() + "\n" + std::string(T::kThreads) +
                      std::to_string(engine::SystemInfo::ProcessorCount()) + "\n" + std::string(T::kGraphicsMemory) +
                      std::to_string(engine::SystemInfo::GraphicsMemorySize()) + "\n" +
                      std::string(T::kSystemMemory) + std::to_string(engine::SystemInfo::SystemMemorySize()) + "\n" +
                      std::string(T::kOperatingSystem) + engine::SystemInfo::OperatingSystem();
    }
    // Starts high so that an ordinary first reading replaces it; no count could fall below the
    // initial 0.
    minFrame = 2000;
}

void DevStats::Update() {
    cd -= engine::Time::deltaTime();
    if (cd > 0) return;
    const int frame = engine::Time::frameCount();
    // Frame 300 after a last reading at 240 gives 60.
    const int n = frame - FrameLast;
    if (n > maxFrame) maxFrame = n;
    if (n < minFrame) minFrame = n;
    if (engine::Text* counts = txtFPS.get())
        counts->text = std::string(T::kFrames) + std::to_string(n) + "\n" + std::string(T::kMin) +
                       std::to_string(minFrame) + "\n" + std::string(T::kMax) + std::to_string(maxFrame);
    FrameLast = frame;
    cd = 1;  // the overshoot is dropped
    cdFrame += 1;
    if (cdFrame == kResetAfter) {
        // Far below kResetAfter, so the equality is not met again for another 100007 readings.
        cdFrame = -100000;
        minFrame = 1000;
        maxFrame = -1000;
    }
}
