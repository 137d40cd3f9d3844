// Runs the application in a window at the system's pace: events, a frame, sound, a picture, and a rest.
#pragma once

namespace platform {

class Window;

// Returns when the game quits, the window is closed, or SIGINT or SIGTERM arrives. Minimising pauses the application.
void RunMainLoop(Window& window);

}  // namespace platform
