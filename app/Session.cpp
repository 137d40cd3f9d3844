#include "app/Session.h"

#include "app/Classes.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"

namespace app {

using namespace platform;

Session::Session(Environment environment) {
    try {
        Application::Env() = std::move(environment);
        // First, so that a second process is turned away before it touches any file of the folder.
        Preferences::Instance().Open(Application::Env().dataFolder);
        RegisterClasses();
    } catch (...) {
        Application::Shutdown();
        throw;
    }
}

Session::~Session() { Application::Shutdown(); }

void Session::Start(const std::string& scene) { Scene::Load(scene); }

void Session::Close() {
    // A game that failed to start has nothing worth putting in place of the last save.
    if (Application::Failure().empty()) Application::SetPaused(true);
}

}  // namespace app
