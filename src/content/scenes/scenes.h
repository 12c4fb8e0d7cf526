#pragma once

// Each builds the objects of one scene.
void BuildStartupScene();
void BuildMenuScene();
void BuildGameScene();
