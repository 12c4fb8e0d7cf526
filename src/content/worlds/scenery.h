#pragma once

// Registers a template for every prop and piece of scenery in data/scenery.json, named after its model; "Room Floor";
// and a light for each world of data/lights.json.
void RegisterScenery();
