#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "run/experience/experience_database.h"

class Button;
class Image;
class LockbarNotify;
class Text;

// One entry of the progression track: out of reach, for sale, or bought. A purchase is remembered in the preferences
// under the name of its object.
class ProgressonLevelUi : public Component {
public:
    const Corvane::ExperienceLevelData* ExpLevel = nullptr;

    Ref<Button> bayBtn;
    Ref<Image> currencyIcon;
    Ref<Text> priceText;
    Ref<Text> upgradeText;
    Ref<LockbarNotify> lockbar;
    Ref<Object> Levelnum;  // the plate behind the number or the mark
    Ref<Object> LevelMark;
    Ref<Text> LevelText;
    Ref<Object> Black_Panel;  // dims a bought entry

    // Also names the object.
    void SetLevel(const Corvane::ExperienceLevelData& level);

    bool IsBought() const;
    bool IsOnSale() const;

    void ShowLocked();
    void ShowOnSale();
    void ShowBought(Sprite checkMark);

    // Takes the price, unless it was bought before. With too few coins it says so instead, and gives false.
    bool TryPay();
    // Remembers and shows the purchase.
    void MarkAsBought(Sprite checkMark);
    // Both of the above.
    bool TryBuy(Sprite checkMark);

private:
    void ShowButton(bool isShown);
};
