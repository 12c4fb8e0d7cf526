/*
 * Registers small listeners on the one shared dispatcher and reads from the string `heard` who was
 * called, in what order and with what value. Events go either by an integer key or by their type,
 * and the two kinds are kept apart. The Dispatch helper empties the string before it sends, while
 * a test that calls the bus directly adds to what is there.
 */
#include <gtest/gtest.h>

#include "core/events/event_listener_components.h"
#include "support/log_capture.h"

using namespace Halvek;

namespace {

constexpr int kKey = EventKey::OnFuseGear;

std::string heard;

struct Ear : Component {
    explicit Ear(char name = 'a') : letter(name) {}

    void Hear() { heard += letter; }
    void HearValue(const std::any& value) { heard += std::to_string(std::any_cast<int>(value)); }
    void HearShip(const EventKey::OnBuyShip& ship) { heard += std::to_string(ship.ID); }

    char letter;
};

EventDispatcher& Bus() {
    return EventDispatcher::Instance();
}

std::string Dispatch() {
    heard.clear();
    Bus().Dispatch(kKey, 7);
    return heard;
}

}  // namespace

TEST(EventDispatcher, AListenerIsItsMethodAndItsObject) {
    Ear a('a');
    Ear b('b');
    Bus().AddListener(kKey, {&a, &Ear::Hear});
    Bus().AddListener(kKey, {&b, &Ear::Hear});
    Bus().AddListener(kKey, {&a, &Ear::HearValue});
    // The same object and method a second time adds nothing, so "ab7" has one `a`. HearValue on
    // the same object is a listener of its own and writes the payload 7.
    Bus().AddListener(kKey, {&a, &Ear::Hear});
    EXPECT_EQ(Dispatch(), "ab7");
    Bus().RemoveListener(kKey, {&a, &Ear::Hear});
    EXPECT_EQ(Dispatch(), "b7");
    Bus().RemoveListener(kKey);
    EXPECT_EQ(Dispatch(), "");
}

TEST(EventDispatcher, ADispatchSkipsListenersAddedRemovedOrDestroyedDuringIt) {
    Ear removed('r');
    Ear kept('k');
    Ear added('n');
    auto destroyed = std::make_unique<Ear>('d');
    // Registered first, so that its changes reach the bus while the other listeners still wait for
    // their turn.
    Bus().AddListener(kKey, Unowned([&] {
                          Bus().RemoveListener(kKey, {&removed, &Ear::Hear});
                          Bus().AddListener(kKey, {&added, &Ear::Hear});
                          destroyed.reset();
                      }));
    for (Ear* ear : {&removed, destroyed.get(), &kept}) Bus().AddListener(kKey, {ear, &Ear::Hear});
    EXPECT_EQ(Dispatch(), "k");
    // The callback runs again here, but adding a listener that is already present leaves a single
    // `n`.
    EXPECT_EQ(Dispatch(), "kn");
}

TEST(EventDispatcher, AFailingListenerEndsTheDispatch) {
    Ear late;
    Bus().AddListener(kKey, [] { throw std::runtime_error("broken"); });
    Bus().AddListener(kKey, {&late, &Ear::Hear});
    EXPECT_THROW(Dispatch(), std::runtime_error);
    // The string was emptied before the dispatch, so it would hold an `a` had the later listener
    // been called.
    EXPECT_EQ(heard, "");
}

TEST(EventDispatcher, TypedEventsGoByTypeAndAreClearedApartFromKeys) {
    Ear ear;
    Bus().AddListener<EventKey::OnBuyShip>({&ear, &Ear::HearShip});
    Bus().AddListener<EventKey::OnExpChange>({&ear, &Ear::Hear});
    Bus().AddListener(kKey, {&ear, &Ear::Hear});
    // Nobody listens to this type, and the listener on kKey hears no typed event, so "4a" comes
    // from the next two alone: the ship's ID, then the letter.
    Bus().Dispatch(EventKey::OnSelectShip{1});
    Bus().Dispatch(EventKey::OnBuyShip{4});
    Bus().Dispatch<EventKey::OnExpChange>();
    EXPECT_EQ(heard, "4a");

    Bus().RemoveAllListener();
    Logs::Settings::ObserverLogEnable = true;
    const LogCapture log;
    Bus().Dispatch(EventKey::OnBuyShip{5});
    EXPECT_TRUE(log.Has("[EventDispatcher][EventKey::OnBuyShip] No dispatch to send"));
    // RemoveAllListener without a key left the listener on the key in place, so it still answers.
    EXPECT_EQ(Dispatch(), "a");
    EXPECT_TRUE(log.Has("[EventDispatcher][10008] Dispatch total_events=1, key=10008, action=[7])"));
}

TEST(EventDispatcher, ListenerComponentsFollowTheirObject) {
    Object& object = Object::Create("Screen");
    Ear untilDisable('e');
    Ear untilDestroy('d');
    EventDispatcherExtension::AddListener(object.GetTransform(), kKey, {&untilDisable, &Ear::Hear}, true);
    EventDispatcherExtension::AddListener(object.GetTransform(), kKey, {&untilDestroy, &Ear::Hear}, false);
    object.SetActive(false);
    EXPECT_EQ(Dispatch(), "d");
    object.SetActive(true);
    // Activation adds the listener anew at the end, hence `e` after `d` although it was registered
    // first.
    EXPECT_EQ(Dispatch(), "de");
    DestroyNow(object);
    EXPECT_EQ(Dispatch(), "");
}
