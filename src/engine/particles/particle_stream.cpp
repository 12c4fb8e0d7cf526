/*
 * Simulates the particles of one emitter. Start resets the clock; each Step then moves the living
 * particles, adds those due in the time gone by and removes the expired. Bursts and steady
 * emission both end in Spawn, which draws a particle's values and has Move carry it on to the end
 * of the frame. Positions are in the space of the Placement given to Step, so that space must stay
 * the same while particles live.
 */
#include "engine/particles/particle_stream.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostParticles = 1000;
// A longer move in one frame is a jump to another place, which leaves no trail.
constexpr float kLongestTrailStep = 10.0f;

// One shared generator seeds every stream, so emitters with equal settings still get seeds of
// their own.
std::uint64_t NextSeed() {
    static RandomStream seeds;
    return seeds.Bits();
}

}  // namespace

ParticleStream::ParticleStream(EmitterSettings initial) : settings(std::move(initial)), random(NextSeed()) {}

void ParticleStream::Start() {
    isEmitting = true;
    // The clock starts below zero, and nothing is born until it passes 0.
    time = -settings.delay;
    // Steady emission shows at once.
    owed = settings.rate > 0.0f ? 1.0f : 0.0f;
    // Without this, a replayed effect could leave a trail from where it last played.
    lastPosition.reset();
}

void ParticleStream::Step(float seconds, const Placement& emitter) {
    // Before the births, because Spawn moves each new particle by its own age; afterwards they
    // would move twice.
    for (Particle& particle : particles) Move(particle, seconds);
    if (isEmitting && seconds > 0.0f) {
        // Only the part of the step within the emission time counts: from -0.01, a step of 0.03
        // covers 0 to 0.02.
        const double from = std::max(time, 0.0);
        time += seconds;
        const double to = settings.loop ? time : std::min<double>(time, settings.duration);
        if (to > from) {
            EmitBursts(from, to, emitter);
            EmitSteadily(static_cast<float>(to - from), emitter);
        }
        lastPosition = emitter.position;
        isEmitting = settings.loop || time < settings.duration;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleStream::EmitBursts(double from, double to, const Placement& emitter) {
    const double duration = settings.duration;
    // The window takes in from but not to, so a burst on the border of two frames fires once. With
    // a looping duration of 2 and a window from 3.9 to 4.1, runs 1 and 2 are tried, and a burst at
    // time 0 fires at 4.0 with an age of 0.1.
    for (int run = FloorToInt(from / duration); run * duration < to; ++run) {
        for (const EmitterSettings::Burst& burst : settings.bursts) {
            const double at = run * duration + burst.time;
            if (at < from || at >= to) continue;
            // Only a loop makes up for the part of the frame gone by: a brief flash must show even in a long frame.
            const float age = settings.loop ? static_cast<float>(to - at) : 0.0f;
            for (int i = 0; i < burst.count; ++i) Spawn(age, emitter);
        }
    }
}

void ParticleStream::EmitSteadily(float seconds, const Placement& emitter) {
    Vector3 travel = emitter.position - lastPosition.value_or(emitter.position);
    if (Length(travel) > kLongestTrailStep) travel = kZero;
    const float added = settings.rate * seconds + settings.perUnit * Length(travel);
    if (added <= 0.0f) return;

    // Each is born at its own moment of the frame, and where the emitter was then.
    owed = std::min(owed + added, static_cast<float>(kMostParticles));
    // With 0.5 owed and 2 added, 2.5 gives two particles, at 0.75 and 0.25 of the step before its
    // end, and 0.5 is carried over.
    while (owed >= 1.0f) {
        owed -= 1.0f;
        const float back = Clamp01(owed / added);
        Spawn(back * seconds, {emitter.position - travel * back, emitter.rotation, emitter.scale});
    }
}

void ParticleStream::Spawn(float age, const Placement& emitter) {
    // At the limit new particles are dropped, and the old ones live on.
    if (particles.size() >= kMostParticles) return;
    const Vector3 direction = DrawDirection();
    Vector3 start = settings.offset + direction * settings.radius.Draw(random);
    // A box of 2 along an axis scatters the start from -1 to 1 about its centre.
    for (int axis = 0; axis < 3; ++axis) start[axis] += settings.box[axis] * (random.Value() - 0.5f);
    const Vector3 velocity = direction * settings.speed.Draw(random) + settings.drift;

    Particle particle{
        .position = emitter.position + emitter.rotation * start * emitter.scale,
        .velocity = emitter.rotation * velocity * emitter.scale,
        .age = 0.0f,
        .life = settings.life.Draw(random),
        .scale = emitter.scale,
        .size = settings.size.Draw(random),
        .angle = settings.angle.Draw(random),
        .spin = settings.spin.Draw(random),
        .color = settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))],
        .pictureChoice = random.Value(),
    };
    Move(particle, age);
    particles.push_back(particle);
}

// Draws a direction around the up axis, then turns it so that up falls on aim. The wider angle has
// the smaller cosine, so the ends change places: a spread of 0 to 180 degrees gives cosines from
// -1 to 1.
Vector3 ParticleStream::DrawDirection() {
    // Drawing the cosine covers the sphere evenly.
    const ParticleRange cosines{std::cos(settings.spread.high * kDegreesToRadians),
                                std::cos(settings.spread.low * kDegreesToRadians)};
    const float along = cosines.Draw(random);
    const float across = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float around = random.Range(0.0f, 2.0f * kPi);
    return FromToRotation(kUp, settings.aim) * Vector3(across * std::cos(around), along, across * std::sin(around));
}

void ParticleStream::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity.y -= settings.gravity * particle.scale * seconds;
    // Dividing slows a particle without ever reversing it, however long the step: a drag of 2 over
    // 0.5 seconds halves the velocity.
    particle.velocity /= 1.0f + settings.drag * seconds;
    particle.position += particle.velocity * seconds;
    // Turns about the origin of the particle's space, which is the emitter only for local
    // particles.
    if (settings.orbit != 0.0f) particle.position = AngleAxis(settings.orbit * seconds, kUp) * particle.position;

    const float restHeight = particle.size * particle.scale * 0.4f;
    // Only falling particles are caught, so one on its way up is not turned back down.
    if (settings.bounce > 0.0f && particle.position.y < restHeight && particle.velocity.y < 0.0f) {
        particle.position.y = restHeight;
        // A bounce of 0.5 turns a velocity of (2, -4, 0) into (1, 2, 0).
        particle.velocity *= Vector3(settings.bounce, -settings.bounce, settings.bounce);
        particle.spin *= settings.bounce;
    }
}
