#pragma once

// Components that switch something off according to the kind of build.

#include "engine/scene/object.h"

// Switches the engine's log on or off.
class DisableAllDebug : public Component {
public:
    bool enableOnEditor = false;
    bool enableOnAndroid = false;

    void OnCreate() override;
};

// For an object that only the authoring tools should show.
class DisableOnEditor : public Component {
public:
    bool turnOnEditor = false;

    void OnStart() override { SetActive(!turnOnEditor); }
};

// Hides the controls that are meant for testers.
class TestModeController : public Component {
public:
    Ref<Object> testObject;

    void OnCreate() override;
};

// The condition of the two below: whether the build has the studio's advertisements.
class AdsCondition : public Component {
public:
    bool adsEnable = false;   // holds in a build with them
    bool adsDisable = false;  // holds in a build without

protected:
    bool Holds() const;
};

class DisableWhen : public AdsCondition {
public:
    void OnEnable() override;
};

// Disables the button of its object, which stays.
class DisableButtonWhen : public AdsCondition {
public:
    void OnStart() override;
};
