/*
 * Checks the player's character on a range with enemies placed by each test: how it moves and
 * aims, takes damage, dies, is revived and changes its look. The second half is about the screen,
 * where health bars, damage numbers and the interface along the top must not overlap. Those tests
 * turn what is drawn into screen rectangles and compare them in pairs, after running enough frames
 * for the layout to follow. Movement is fed in through a control of the file's own, so no input
 * device is involved.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "platform/audio/audio_controller.h"
#include "platform/audio/music_source.h"
#include "platform/controls/control.h"
#include "player/body/base_character_graphics.h"
#include "player/characters/characters_controller.h"
#include "player/common/healthbar_behaviour.h"
#include "player/common/hit_feedback.h"
#include "player/range_fixture.h"
#include "run/pages/ui_game.h"
#include "support/matchers.h"
#include "support/on_screen.h"
#include "tween/floating_texts/floating_text_base_behavior.h"

using namespace Corvane;
using namespace Corvane::Brakkan;

namespace {

// A control that is held wherever the test puts it.
class HeldStick : public Referable, public IControlBehavior {
public:
    HeldStick() { Control::SetControl(this); }

    Vector3 MovementInput() const override { return input; }
    // True even for a zero input, so that the character alone decides whether an input is too
    // small to move it.
    bool IsMovementInputNonZero() const override { return true; }
    void EnableMovementControl() override {}
    void DisableMovementControl() override {}
    void ResetControl() override {}

    Vector3 input = kZero;
};

// Measures speed from the distance covered. The first quarter second lets the character get up to
// speed and is not counted; the distance of the second one is multiplied by 4 to give units per
// second. It starts from kStand each time, so calls can be compared, and the stick is gone when it
// returns.
Vector3 VelocityUnder(Vector3 input) {
    HeldStick stick;
    stick.input = input;
    Player().SetPosition(kStand);
    RunSeconds(0.25f);
    const Vector3 before = Player().GetTransform().Position();
    RunSeconds(0.25f);
    return (Player().GetTransform().Position() - before) * 4.0f;
}

}  // namespace

TEST(Character, MovesByTheControlBeyondTheDeadZoneAndNoFasterOnADiagonal) {
    StartRange({kFarAway});
    // An input of 0.3 lies inside the dead zone, so the character does not move at all instead of
    // moving slowly.
    EXPECT_TRUE(IsNear(VelocityUnder({0.3f, 0.0f, 0.0f}), kZero));
    EXPECT_TRUE(IsNear(VelocityUnder(kRight), kRight * Player().GetMovementSettings().MoveSpeed, 0.05f));
    EXPECT_TRUE(IsNear(Player().GetTransform().Forward(), kRight, 0.05f));

    // The sum is 1.414 long. It must give the same velocity as the same direction at length 1, or
    // the player would run faster on a diagonal.
    const Vector3 diagonal = kRight + kForward;
    EXPECT_TRUE(IsNear(VelocityUnder(diagonal), VelocityUnder(Normalized(diagonal)), 0.05f));
}

TEST(Character, FacesTheClosestLiveEnemyWhileItStrafes) {
    // The first offset is about 7.28 long and the second is 5, so enemy 1 is the closest although
    // it comes later in the list.
    StartRange({{-7.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 5.0f}, kFarAway});
    EXPECT_EQ(Player().ClosestEnemyBehaviour(), &Enemy(1));

    // Called for the movement alone; the speed is not used. The character walks to the right, yet
    // must look at the enemy to within 2 degrees.
    VelocityUnder(kRight * 0.5f);
    const Vector3 toEnemy = Enemy(1).Position() - Player().GetTransform().Position();
    EXPECT_LT(Angle(Player().GetTransform().Forward(), toEnemy), 2.0f);

    // The dead enemy is still there and still nearer, so it has to be passed over for being dead,
    // not for its distance.
    Enemy(1).TakeDamage(1000.0f, kStand, kForward);
    EXPECT_EQ(Player().ClosestEnemyBehaviour(), &Enemy(0));

    // It takes the target ring with it.
    DestroyNow(Enemy(0).GetObject());
    // The enemy that was the target no longer exists, and the only live one left is out of reach,
    // so the player must end up with no target.
    RunFrames(2);
    EXPECT_FALSE(Player().IsCloseEnemyFound());
    // Detection has to recover after losing both the target and the ring: an enemy that comes into
    // reach is found again.
    MoveEnemy(2, {0.0f, 0.0f, 6.0f});
    RunSeconds(0.1f);
    EXPECT_EQ(Player().ClosestEnemyBehaviour(), &Enemy(2));
}

TEST(Character, KeepsItsHealthWithinBoundsAndIgnoresHitsWhileInvulnerable) {
    StartRange({kFarAway});
    EXPECT_TRUE(Player().TakeDamage(30.4f));
    // With a full health of 100, 69.6 is left after the hit, and the bar shows it rounded to 70.
    EXPECT_EQ(Player().GetHealthbarBehaviour()->healthText->GetText(), "70");
    // Far more than is missing, so the health has to stop at its maximum.
    Player().Heal(1000);
    EXPECT_TRUE(Player().FullHealth());

    Player().MakeInvulnerable(1.0f);
    // The first look is just inside the one second of protection and the second, at 1.1 s, is just
    // past it. A refused hit returns false.
    RunSeconds(0.9f);
    EXPECT_FALSE(Player().TakeDamage(10.0f));
    RunSeconds(0.2f);
    EXPECT_TRUE(Player().TakeDamage(10.0f));
    // A duration of zero must not leave the player protected.
    Player().MakeInvulnerable(0.0f);
    EXPECT_FALSE(Player().IsInvulnerable());
}

TEST(Character, FallsOnceAndStandsUpWholeWhenRevived) {
    StartRange({{0.0f, 0.0f, 8.0f}});
    // The bone is a reference and moves with the animation, while its position is copied here, so
    // the two can be compared after the revival.
    const Transform& head = Player().Graphics()->meshRenderer->GetBone("head");
    const Vector3 headAlive = head.Position();
    int deaths = 0;
    int gameOvers = 0;
    CharacterBehaviour::OnDied.Add(Unowned([&deaths] { ++deaths; }));
    LevelSystem::LevelController::OnPlayerDiedEvent.Add(Unowned([&gameOvers] { ++gameOvers; }));

    EXPECT_TRUE(Player().TakeDamage(1000.0f));
    // A hit on a dead player is refused, which also keeps the death from being reported twice.
    EXPECT_FALSE(Player().TakeDamage(1.0f));
    EXPECT_EQ(Player().CurrentHealth(), 0.0f);
    // The head is down after 1.9 s, but the game over comes only after about 2 s: not yet here,
    // and once by 2.1 s.
    RunSeconds(1.9f);
    EXPECT_LT(head.Position().y, 1.0f);
    EXPECT_EQ(gameOvers, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(gameOvers, 1);

    // A revival takes all of these calls, with Activate last. Afterwards the body stands, the bar
    // is visible, the gun is back in the hand and the enemy is found again.
    Player().SetPosition(kStand);
    Player().Reload(true);
    Player().ResetDetector();
    Player().Activate();
    RunSeconds(0.3f);
    EXPECT_TRUE(IsNear(head.Position(), headAlive, 0.1f));
    EXPECT_EQ(Player().GetHealthbarBehaviour()->healthBarCanvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(Player().CurrentGun->IsActiveInHierarchy());
    EXPECT_TRUE(Player().IsCloseEnemyFound());
}

TEST(Character, LowersTheMusicAtItsDeathWithinThePlayersMusicVolume) {
    StartRange({kFarAway});
    // Set below full volume so that the test can tell a drop relative to the player's setting from
    // a jump to a fixed loudness.
    AudioController::SetVolume(AudioType::Music, 0.5f);
    const AudioSource& music = Scene::FindComponent<UIGame>()->BgGame->GetAudioSource();
    const float usual = music.Volume();
    ASSERT_GT(usual, 0.0f);

    Player().TakeDamage(1000.0f);
    // Read without running a frame, so the drop to a fifth has to happen within the deadly hit
    // itself.
    EXPECT_FLOAT_EQ(music.Volume(), usual * 0.2f);
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(music.Volume(), usual);
}

TEST(Character, KeepsItsGunThroughEveryLookAndAJump) {
    StartRange({kFarAway});
    // Taken once before the loop, because the same gun has to survive each change of the body. If
    // it were destroyed along with an old body, this Ref would be empty.
    const Ref<Object> gun = Player().CurrentGun;
    for (const CharacterData* character : CharactersController::GetDatabase()->characters) {
        for (const CharacterStageData& stage : character->stages) {
            Player().SetGraphics(stage.prefab, true, true);
            Player().Jump();
            Player().Graphics()->Grunt();
            // The gun is put away while the character jumps. It has to return by itself within 1.2
            // s, and at its normal scale, whichever body holds it now.
            EXPECT_FALSE(gun->IsActiveSelf());

            RunSeconds(1.2f);
            EXPECT_TRUE(gun->IsActiveInHierarchy()) << stage.prefab.Name();
            EXPECT_TRUE(IsNear(gun->GetTransform().LocalScale(), kOne));
        }
    }
}

TEST(Character, DamageNumbersThatLandTogetherStandApartAndOffThePlayersHealth) {
    StartRange({kFarAway});
    const HealthbarBehaviour& bar = *Player().GetHealthbarBehaviour();
    const Vector3 overTheBar = bar.GetTransform().Position();
    const Vector3 wound = Player().GetTransform().Position() + kUp * 3.75f;

    // Hits on the player, and a burst on an enemy that stands in front of it.
    for (const auto& [kind, place, count] : {std::tuple{"PlayerHit", wound, 3}, std::tuple{"Hit", overTheBar, 4}}) {
        SCOPED_TRACE(kind);
        std::vector<FloatingTextBaseBehavior*> numbers;
        for (int index = 0; index < count; ++index) {
            // Damage rises by 4 from one number to the next, 20, 24, 28 and so on, while the place
            // stays the same, so only the layout can keep them apart.
            numbers.push_back(ShowDamageNumber(kind, 20.0f + static_cast<float>(index) * 4.0f, place));
            ASSERT_NE(numbers.back(), nullptr);
        }
        RunSeconds(0.36f);  // settled

        // The first two entries are the bar and its own number, and the damage numbers follow from
        // index 2.
        std::vector<Rect> drawn{OnScreen(RectOf(bar)), OnScreen(RectOf(*bar.healthText))};
        for (const FloatingTextBaseBehavior* number : numbers) {
            ASSERT_TRUE(number->GetObject().IsActiveInHierarchy());
            // Uses the bounds of the text itself, since its rectangle may be larger than the
            // figures that are seen.
            drawn.push_back(OnScreen(RectOf(*number->textRef), number->textRef->TextBounds()));
        }
        for (std::size_t first = 0; first < drawn.size(); ++first) {
            // Starts at 2 at the earliest, so the bar is not compared with the number that belongs
            // on it. For first = 0 and first = 1 it starts at 2, for first = 2 at 3.
            for (std::size_t second = std::max<std::size_t>(first + 1, 2); second < drawn.size(); ++second) {
                EXPECT_FALSE(drawn[first].Overlaps(drawn[second])) << first << " and " << second;
            }
        }
        // Gives the numbers of this round time to go before the next kind is shown.
        RunSeconds(1.0f);
    }
}

// A crowd around the player, near enough for their bars to stand on the line of the player's.
const std::vector<Vector3> kCrowd{{-1.9f, 0.0f, 0.2f}, {1.9f, 0.0f, -0.2f},  {-1.0f, 0.0f, 1.6f}, {1.1f, 0.0f, 1.7f},
                                  {0.0f, 0.0f, -1.6f}, {-1.7f, 0.0f, -1.5f}, {1.6f, 0.0f, -1.4f}, {0.2f, 0.0f, 3.0f}};

// A bar as it is drawn, with its number and its shield.
Rect Drawn(const HealthbarBehaviour& bar) {
    Rect drawn = OnScreen(RectOf(bar));
    const std::initializer_list<const Component*> parts{bar.healthText.Get(), bar.shieldImage.Get()};
    for (const Component* part : parts) {
        // A hidden shield or number must not widen the bar, or two bars that look apart would
        // count as touching.
        if (!part->GetObject().IsActiveInHierarchy()) continue;
        const Rect more = OnScreen(RectOf(*part));
        // The smallest rectangle around both: the lower of the two minimum corners and the higher
        // of the two maximum corners, taken for each axis.
        drawn = Rect::FromCorners(glm::min(drawn.Min(), more.Min()), glm::max(drawn.Max(), more.Max()));
    }
    return drawn;
}

std::vector<Rect> EnemiesBars(int count) {
    std::vector<Rect> bars;
    for (int index = 0; index < count; ++index) bars.push_back(Drawn(*Enemy(index).GetHealthbarBehaviour()));
    return bars;
}

TEST(Character, ItsBarAndTheBarsOfACrowdAroundItStandApart) {
    StartRange(kCrowd);
    const HealthbarBehaviour& bar = *Player().GetHealthbarBehaviour();
    // The player walks through the crowd, and the crowd is pushed about.
    for (const Vector3 step : {kZero, kRight * 0.4f, kRight * 0.9f, kForward * 0.5f, kRight * -0.7f}) {
        // Each step is counted from kStand, not from the previous place, and two frames let the
        // bars follow.
        Player().SetPosition(kStand + step);
        RunFrames(2);
        const Rect players = Drawn(bar);
        // Half a percent of the screen's height, which is 4.8 pixels at a height of 960. The
        // player's bar is widened by this much on each side, so the enemies' bars have to keep a
        // visible distance and not merely avoid touching.
        const float gap = static_cast<float>(Screen::Size().y) * 0.005f;
        const Rect kept{players.x - gap, players.y - gap, players.width + 2.0f * gap, players.height + 2.0f * gap};
        const std::vector<Rect> bars = EnemiesBars(std::ssize(kCrowd));
        for (std::size_t index = 0; index < bars.size(); ++index) {
            EXPECT_FALSE(kept.Overlaps(bars[index]))
                << "enemy " << index << " with the player at " << step.x << ", " << step.z;
            // Nor do two of the crowd's bars run into one.
            for (std::size_t other = 0; other < index; ++other) {
                EXPECT_FALSE(bars[index].Overlaps(bars[other]))
                    << "enemies " << other << " and " << index << " with the player at " << step.x << ", " << step.z;
            }
        }
    }
}

// Nor the counters and buttons along the top.
std::vector<Rect> RunInterface() {
    const UIGame& page = *Scene::FindComponent<UIGame>();
    std::vector<Rect> pieces;
    // The parent of the coin text stands for the whole counter, which is larger than its figures.
    for (const Transform* piece : {page.coinsText->GetTransform().Parent(), &page.scrollRect->GetTransform(),
                                   &page.pauseButton->GetTransform(), &page.EnergyPanel->GetTransform()}) {
        if (!piece->GetObject().IsActiveInHierarchy()) continue;
        const auto corners = RectOf(piece->GetObject()).WorldCorners();
        // The corners are used as screen positions as they are. Corners 0 and 2 lie across from
        // each other, and they serve as the lowest and highest point of the rectangle.
        pieces.push_back(Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2])));
    }
    return pieces;
}

TEST(Character, DamageNumbersOfACrowdNeitherMeetNorCoverABar) {
    StartRange(kCrowd);
    const HealthbarBehaviour& bar = *Player().GetHealthbarBehaviour();
    std::vector<FloatingTextBaseBehavior*> numbers;
    // One call adds nine entries, eight for the crowd and one for the player, so two calls make
    // 18. The same number can be in the list twice.
    const auto hitEveryone = [&numbers](float damage) {
        for (int index = 0; index < std::ssize(kCrowd); ++index) {
            const Vector3 over = Enemy(index).Position() + kUp * 2.4f;
            numbers.push_back(ShowDamageNumber("Hit", damage + static_cast<float>(index), over));
        }
        numbers.push_back(ShowDamageNumber("PlayerHit", damage, Player().GetTransform().Position() + kUp * 3.75f));
    };

    // An enemy shows a number at most every 0.18 s: two bursts that show together, and frames from the stamp to the
    // end of the first.
    hitEveryone(13.0f);
    RunSeconds(0.2f);
    hitEveryone(22.0f);
    int shown = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        std::vector<Rect> bars = EnemiesBars(std::ssize(kCrowd));
        bars.push_back(Drawn(bar));
        std::ranges::copy(RunInterface(), std::back_inserter(bars));
        std::vector<Rect> drawn;
        // A copy that went early may have been handed out again.
        for (const FloatingTextBaseBehavior* number : std::set(numbers.begin(), numbers.end())) {
            // An entry may be empty, and a number that has finished is inactive; neither is drawn,
            // so neither can overlap anything.
            if (!number || !number->GetObject().IsActiveInHierarchy()) continue;
            drawn.push_back(OnScreen(RectOf(*number->textRef), number->textRef->TextBounds()));
        }
        // Counted in the first frame only, while both bursts are up; in later frames numbers may
        // already have gone.
        if (frame == 0) shown = std::ssize(drawn);
        for (std::size_t first = 0; first < drawn.size(); ++first) {
            for (std::size_t second = first + 1; second < drawn.size(); ++second) {
                EXPECT_FALSE(drawn[first].Overlaps(drawn[second]))
                    << "frame " << frame << " " << first << "," << second << " a " << drawn[first].x << ","
                    << drawn[first].y << " " << drawn[first].width << "x" << drawn[first].height << " b "
                    << drawn[second].x << "," << drawn[second].y << " " << drawn[second].width << "x"
                    << drawn[second].height;
            }
            // Besides the health bars the list holds the pieces of the interface, so a number has
            // to keep off those as well.
            for (const Rect& health : bars) EXPECT_FALSE(drawn[first].Overlaps(health)) << "frame " << frame;
        }
    }
    // Not by giving up: even this crowd leaves room for most of them.
    EXPECT_GT(shown, std::ssize(numbers) / 2);
}
