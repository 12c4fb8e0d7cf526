#pragma once

#include <vector>

#include "economy/currencies/currency_price.h"
#include "engine/particles/particle_system.h"

// Sends the icons of what is being paid towards the building that is being raised.
class BuildingParticalManager : public Component {
public:
    static inline Ref<BuildingParticalManager> instent;  // the last one created

    Ref<ParticleSystem> particle;

    void PlayParticle(Vector3 pos, const std::vector<Corvane::CurrencyPrice>& _currencyPrices);
    void SetLifeTime(float lifeTime) { particle->SetStartLifetime(lifeTime); }
    void StopParticle() { particle->Stop(); }

    void OnCreate() override { instent = this; }
};
