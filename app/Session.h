// One run of the game from launch to quit, the same under the window, the playtest tool and the tests.
#pragma once

#include <string>

#include "platform/core/Application.h"

namespace app {

class Session {
public:
    static constexpr const char* StartScene = "Start";

    // Opens the data folder and registers the classes. Throws an error meant for the player when the folder cannot be
    // used. Only one session exists at a time.
    explicit Session(platform::Environment environment);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // Whatever the game has not saved by now is lost, as when its process is killed; a proper end calls Close first.
    ~Session();

    void Start(const std::string& scene = StartScene);
    // Pauses the game, as a phone does before it ends one, which is when the game saves everything.
    void Close();
};

}  // namespace app
