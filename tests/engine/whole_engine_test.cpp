// One small scene in which navigation, animation, physics, particles and sound all play a part.

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/particles/effects.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/physics_scenes.h"

namespace {

// Both legs swing between -0.2 and 0.2 with opposite signs, and each curve ends on the value it
// began with, so the loop closes without a jump.
constexpr std::string_view kAnimations = R"({
  "clips": {"walk": {"loop": true, "length": 0.5, "hips.y": [0, 0.1, 0, 0.1, 0],
                     "legL.z": [-0.2, 0.2, -0.2], "legR.z": [0.2, -0.2, 0.2]}},
  "graphs": {"walker": {"states": {"Walk": "walk"}}}
})";

// Flies against kForward by setting its own position at each physics step and switches itself off
// at the first trigger contact. hasHit is how Shoot learns of the hit, since it polls that flag
// between frames.
class Bullet : public Component {
public:
    bool hasHit = false;

    void OnPhysicsStep() override {
        GetTransform().SetPosition(GetTransform().Position() - kForward * 60.0f * Time::Delta());
    }
    void OnTriggerEnter(Collider& /*other*/) override {
        hasHit = true;
        SetActive(false);
    }
};

class WholeEngine : public testing::Test {
protected:
    // The crate at z -3 stands on the straight line from the figure's start at z -8 to its goal at
    // z 10, so the agent has to go round it, and the wall at z 5 cuts the goal off. BuildAsync
    // comes last, when the pieces are already children of the room.
    static void BuildRoom() {
        auto& surface = Object::Create("Room").AddComponent<NavMeshSurface>();
        Transform* room = &surface.GetTransform();
        PlaceFloor(room);
        AddModel(PlaceBox("Ground", {0, 0, -3}, {1.5f, 3, 1.5f}, room).GetObject(), "samples/crate");
        PlaceBox("Ground", {0, 1, 5}, {20, 2, 0.2f}, room);
        surface.BuildAsync();
    }

    static Transform& AddPoint(Transform& parent, Vector3 offset) {
        Transform& point = Object::Create("Point", &parent).GetTransform();
        point.SetLocalPosition(offset);
        return point;
    }

    void BuildFigure() {
        figure = PlaceOnLayer("Figure", "Enemy", {Random::Range(-0.5f, 0.5f), 0, -8});
        // The starting x is drawn from the seeded generator, which is one way in which the seed
        // shapes the run.
        const MeshRenderer& model = AddModel(*figure, "samples/figure");
        figure->AddComponent<Animator>("test/walker");
        figure->AddComponent<NavMeshAgent>().speed = 6.0f;
        figure->AddComponent<BoxCollider>(Vector3(2, 3, 0.02f), Vector3(0, 1.5f, 0));

        // Each point hangs from the one before it, so the offsets are local: mid is measured from
        // the armR bone and tip from mid. The target hangs from the muzzle bone and therefore
        // moves with the model.
        arm = figure->AddComponent<TwoBoneIK>();
        arm->root = model.GetBone("armR");
        arm->mid = AddPoint(*arm->root, {-0.1f, -0.25f, 0.3f});
        arm->tip = AddPoint(*arm->mid, {-0.27f, 0, 0.3f});
        arm->target = AddPoint(model.GetBone("muzzle"), {0.2f, 0, -1.05f});

        AddRagdoll(figure->GetTransform(),
                   {{"hips", {0, 0.4f, 0}, 0.45f},
                    {"head", {0, 0.65f, 0}, 0.65f},
                    {"armL", {0.15f, -0.15f, 0.3f}, 0.2f},
                    {"armR", {-0.15f, -0.15f, 0.3f}, 0.2f},
                    {"legL", {0, -0.35f, 0}, 0.22f, 0.7f},
                    {"legR", {0, -0.35f, 0}, 0.22f, 0.7f}},
                   Layers::Number("Ragdoll"));
    }

    void WalkToTheWall() const {
        figure->GetComponent<NavMeshAgent>()->SetDestination({0, 0, 10});
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames();
            // The crate is 1.5 wide, so its corners lie 0.75 * 1.414 = 1.06 from its centre.
            // Staying more than 1.1 away keeps the figure's position outside even at a corner.
            ASSERT_GT(Distance(figure->GetTransform().Position(), {0, 0, -3}), 1.1f) << "inside the crate";
            ASSERT_TRUE(IsNear(arm->tip->Position(), arm->target->Position(), 0.01f));
        }
        // The wall is centred on z 5 and 0.2 thick, so its near face is at 4.9. The figure has to
        // stop between 4.0 and 4.6, short of that face.
        EXPECT_NEAR(figure->GetTransform().Position().z, 4.3f, 0.3f);
    }

    // The bullet starts 10 units from the figure and covers 60 a second, so it needs about 0.17 s
    // of the half second allowed.
    void Shoot() const {
        const Vector3 muzzle = figure->GetTransform().Position() + Vector3(0, 1.3f, 10);
        auto& bullet = PlaceTrigger("PlayerBullet", muzzle, 0.1f).GetObject().AddComponent<Bullet>();
        auto& shot = Object::Create("Shot").AddComponent<AudioSource>();
        shot.SetClip(AudioClip::Named("shot_shotgun"));
        // The result is dropped on purpose: the check at the end should hear only what was
        // recorded from the shot onwards.
        AudioOutput::TakeRecording();
        shot.Play();
        ASSERT_TRUE(RunUntil([&] { return bullet.hasHit; }, 0.5f));
        EXPECT_THAT(AudioOutput::TakeRecording(), testing::Contains(testing::Gt(0.05f)));
    }

    // Gives the place where the head comes to lie.
    Vector3 Fall() const {
        // The agent, the animator and the arm's solver are switched off before the push, or they
        // would go on posing the figure while physics moves it.
        figure->GetComponent<NavMeshAgent>()->SetEnabled(false);
        figure->GetComponent<Animator>()->SetEnabled(false);
        arm->SetEnabled(false);
        ParticleSystem& burst = Effects::Create("Dead particle", &figure->GetTransform());
        burst.Play();
        BlowOver(*figure, 7000.0f, figure->GetTransform().Position() + Vector3(0, 1.3f, 1.5f));
        RunFrames(5);
        // Counted after five frames, while the burst is young, and not after the two seconds of
        // falling.
        EXPECT_GT(burst.ParticleCount(), 0);
        RunSeconds(2.0f);
        return figure->GetTransform().Find("head")->GetComponent<Collider>()->Shape().center;
    }

    Vector3 Play(int seed) {
        Scene::Clear();
        Random::Seed(seed);
        // Starts just after a physics step, so that the steps fall on the same frames every time.
        const double step = Time::kPhysicsStep;
        // Moves the clock to a tenth of a step past a step. With a step of 0.02 and the clock at
        // 0.05, fmod gives 0.01, the advance is 0.022 - 0.01 = 0.012, and the clock ends at 0.062.
        // The advance is positive because the remainder stays below one step.
        FrameLoop::Step(static_cast<float>(step * 1.1 - std::fmod(Time::PreciseNow(), step)));
        BuildRoom();
        BuildFigure();
        WalkToTheWall();
        Shoot();
        return Fall();
    }

    Ref<Object> figure;
    Ref<TwoBoneIK> arm;
};

TEST_F(WholeEngine, AFigureWalksIsShotAndFallsTheSameWayForTheSameSeed) {
    AnimationLibrary::AddFile("test", kAnimations);
    AudioOutput::OpenLoopback();
    const Vector3 head = Play(7);
    EXPECT_LT(head.y, 0.8f);
    // Compared without a tolerance, so a single value taken from outside the seeded state would
    // show up here.
    EXPECT_EQ(Play(7), head);
    EXPECT_NE(Play(8), head);
}

}  // namespace
