#pragma once

namespace engine {
class GameObject;
}

namespace Presentation {

// Gives the pitch marker a body the window draws: a flat yellow disc on its pitch mesh (where the
// ball will pitch) and a small ball on its full-toss mesh. The marker shows and hides its meshes
// itself, so the disc is drawn whenever the marker is, from before the person's drag. Once; true
// when `marker` had the meshes to dress.
bool DressPitchMarker(engine::GameObject* marker);

}  // namespace Presentation
