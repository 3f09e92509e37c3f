// The few screens that a lower folder opens although they live higher up (the
// gift button opens the hub, the tip screen opens a level), and the one folder
// of the hub's pictures that the kit shows. The app defines them.
#pragma once

namespace engine {
class Scene;
}

namespace screens {

// The mini-game hub (pushed over the running scene).
engine::Scene* miniGameHub(int unused, bool keepProp);
// A picture of the mini-games' shared folder, by its name there.
const char* miniGameUIPicture(const char* name);
// The title screen, the level map and a care level 1 to 6.
engine::Scene* title();
engine::Scene* levelMap();
engine::Scene* level(int number);

}  // namespace screens
