/*
 * Gives each scene's particle controller a fresh holder, plays its effects by name and destroys
 * the holder before the next scene.
 */
#include "content/effects/scene_particles.h"

#include <gtest/gtest.h>

#include "support/frames.h"

using Corvane::ParticlesController;

TEST(SceneParticlesTest, EachSceneRegistersItsEffectsAfterTheOtherHasGone) {
    for (const char* scene : {"Menu", "Game", "Menu"}) {
        Object& holder = Object::Create("Controllers");
        ParticlesController& controller = AddParticlesController(holder, scene);
        controller.Init();
        for (const auto& particle : controller.particles) {
            EXPECT_TRUE(ParticlesController::PlayParticle(particle->ParticleName())) << particle->ParticleName();
        }
        // On the third pass this shows that what the Game scene registered went away with its
        // holder.
        EXPECT_EQ(ParticlesController::HasParticle("Lava Hit"), scene == std::string_view("Game"));
        Destroy(holder);
        RunFrames();
    }
}
