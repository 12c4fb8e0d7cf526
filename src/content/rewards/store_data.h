/*
 * Holds the store's three offers and its video button as they are read from data/store; Get()
 * returns them by const reference, so the store page can only read them.
 */
#pragma once

#include "economy/currencies/currency_amount.h"
#include "engine/render/sprite.h"
#include "engine/storage/assets.h"

// assets/data/store.json.
struct StoreData {
    struct Offer {
        // The free offer's holder takes it as its saveID, the other two as their rewardID.
        std::string id;
        std::string title;
        Sprite picture;
        Corvane::CurrencyAmount reward;
        Corvane::CurrencyAmount price;  // of the priced offer
        int minutes = 0;                // until the free offer comes back
        FIELDS(id, title, picture, reward, price, minutes)
    };

    struct VideoButton {
        int coins = 0;
        int cooldownHours = 1;
        FIELDS(coins, cooldownHours)
    };

    Offer free;
    Offer video;
    Offer priced;
    VideoButton videoButton;
    FIELDS(free, video, priced, videoButton)

    static const StoreData& Get() { return Assets::Load<StoreData>("data/store"); }
};
