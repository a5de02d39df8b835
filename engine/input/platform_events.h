#pragma once
// Reads the platform's pending events (SDL) into the input service.
namespace engine {

class App;
class Input;

// Does nothing until SDL's video is up (tests without a window only inject).
void pumpPlatformEvents(App& app, Input& input);

}  // namespace engine
