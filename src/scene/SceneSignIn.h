#pragma once

namespace engine {
class Scene;
}

class ManagerCanvas;

// Binds the buttons of the first-start, sign-in, account, creation and guest-registration screens
// to the screen controller's operations, and gives the server list a way back to the sign-in panel.
// Run once the interface tree is built.
void BindSignInScreens(engine::Scene& scene, ManagerCanvas& canvas);
