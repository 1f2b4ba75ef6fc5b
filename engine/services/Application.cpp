/*
 * Reports the version and holds a quit flag that stays set until ResetQuit.
 */
#include "engine/services/Application.h"

#include "engine/services/AppVersion.h"

#include <atomic>

namespace engine {

namespace {
// Atomic, so one thread can request while another polls.
std::atomic<bool> quitRequested{false};
}

const char* Application::Version() { return kApplicationVersion; }

void Application::Quit() { quitRequested.store(true); }

bool Application::QuitRequested() { return quitRequested.load(); }

void Application::ResetQuit() { quitRequested.store(false); }

}  // namespace engine
