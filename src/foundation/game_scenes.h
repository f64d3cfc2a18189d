#pragma once

// Registers the game's scenes with the engine, each with its scene root and application state:
// the splash, "Menu", "Loading", "Game", "StadiumCustomization" and "Intro". What each scene
// shows comes with its own subsystem. Register again after every new engine run.
namespace GameScenes {
void RegisterAll();
}
