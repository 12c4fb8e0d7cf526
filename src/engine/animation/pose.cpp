/*
 * Lays weighted clips over a captured rest pose. Capture flattens the tree of transforms into an
 * array, and each clip's tracks are resolved once to indices into it. AddClip gathers weighted
 * values in the sums that a thread's poses share, EndLayer folds them into each bone's mix and
 * zeroes them, and Apply writes rest and mix together to the transforms and empties the mix.
 */
#include "engine/animation/pose.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"

namespace {

constexpr int kNoBone = -1;

constexpr std::size_t Index(Channel channel) {
    return static_cast<std::size_t>(channel);
}

void SetAlpha(const Transform& transform, float alpha) {
    // On an object that has both, the group alone takes the alpha.
    if (auto* group = transform.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = transform.GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

}  // namespace

void Pose::Capture(Transform& root) {
    Bone& bone = bones.emplace_back();
    bone.transform = root;
    bone.rect = dynamic_cast<RectTransform*>(&root);
    bone.restPosition = bone.rect ? bone.rect->AnchoredPosition3D() : root.LocalPosition();
    bone.restRotation = root.LocalRotation();
    bone.restScale = root.LocalScale();
    // The recursion can move the array and leave `bone` dangling, so everything is filled in
    // before it. Parents come before their children, with the root at index 0.
    for (Transform* child : root.Children()) Capture(*child);
}

void Pose::Bind(const AnimationClip& clip) {
    // Before the capture there is nothing to bind to; the clip is bound when it is first added.
    if (!bones.empty()) BonesOf(clip);
}

int Pose::FindBone(const std::string& name) const {
    // A track without a bone name moves the root. The root's own name is not searched for, and
    // among equal names the first in capture order wins.
    if (name.empty()) return 0;
    for (std::size_t i = 1; i < bones.size(); ++i) {
        if (bones[i].transform && bones[i].transform->ObjectName() == name) return static_cast<int>(i);
    }
    return kNoBone;
}

// The cache goes by the clip's address, so a clip must stay in place, with its tracks unchanged,
// while the pose uses it. The list has one entry for each track, kNoBone included, so that its
// indices match those of clip.tracks.
const std::vector<int>& Pose::BonesOf(const AnimationClip& clip) {
    const auto [entry, isNew] = bonesByTrack.try_emplace(&clip);
    if (!isNew) return entry->second;

    for (const AnimationClip::Track& track : clip.tracks) {
        const int index = entry->second.emplace_back(FindBone(track.bone));
        if (index == kNoBone) continue;
        // No channel is set before a bone's first track, so each bone enters the list once.
        if (bones[index].keyed.none()) keyedBones.push_back(index);
        bones[index].keyed.set(Index(track.channel));
    }
    return entry->second;
}

Pose::LayerSums& Pose::Layer() {
    thread_local LayerSums layer;
    return layer;
}

void Pose::LayerSums::Clear() {
    std::ranges::fill(sum, Channels{});
    std::ranges::fill(weight, Channels{});
    owner = nullptr;
}

Pose::~Pose() {
    if (Layer().owner == this) Layer().Clear();
}

void Pose::AddClip(const AnimationClip& clip, float time, float weight) {
    if (weight <= 0.0f) return;
    LayerSums& layer = Layer();
    if (layer.owner != this) {
        // Another pose's layer was left unended, which only an error can do.
        if (layer.owner) layer.Clear();
        layer.owner = this;
        // The sums only grow, to fit the largest pose so far; new entries start at zero.
        if (layer.sum.size() < bones.size()) {
            layer.sum.resize(bones.size());
            layer.weight.resize(bones.size());
        }
    }
    const std::vector<int>& targets = BonesOf(clip);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] == kNoBone) continue;
        const AnimationClip::Track& track = clip.tracks[i];
        float value = track.curve.Evaluate(time);
        // A finished spin fades out the short way instead of unwinding.
        const bool isAngle = track.channel >= Channel::Pitch && track.channel <= Channel::Roll;
        // At weight 0.5 a value of 350 degrees counts as -10 and adds -5, not 175.
        if (isAngle && weight < 1.0f && std::abs(value) > 270.0f) value = DeltaAngle(0.0f, value);

        layer.sum[targets[i]][Index(track.channel)] += value * weight;
        layer.weight[targets[i]][Index(track.channel)] += weight;
    }
}

void Pose::EndLayer(float weight, bool additive) {
    // A layer that added no clip leaves the mix as it is.
    LayerSums& layer = Layer();
    if (layer.owner != this) return;
    for (const int index : keyedBones) {
        Channels& mixed = bones[index].mixed;
        Channels& sum = layer.sum[index];
        Channels& weights = layer.weight[index];
        for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
            // With clip weights that add up to 1 and a layer weight of 0.25, an earlier 10 under a
            // new 20 becomes 10 * 0.75 + 20 * 0.25 = 12.5; additive, it becomes 15. Where the
            // clips weigh less in total, more of the earlier mix is kept.
            const float kept = additive ? 1.0f : 1.0f - weight * weights[channel];
            mixed[channel] = mixed[channel] * kept + sum[channel] * weight;
        }
        // BonesOf lists each bone that AddClip writes to, so this loop zeroes all that the layer
        // touched.
        sum = {};
        weights = {};
    }
    layer.owner = nullptr;
}

void Pose::Apply() {
    for (const int index : keyedBones) {
        if (bones[index].transform) Write(bones[index]);
        // Emptied also for a bone that is gone. A keyed channel to which no clip adds in a frame
        // has a mix of 0 and so returns to rest.
        bones[index].mixed = {};
    }
}

// Relies on the order of the channels: position, rotation and scale each take three in a row, and
// position comes first, so that an axis serves directly as its channel's index.
void Pose::Write(const Bone& bone) {
    const auto isKeyed = [&](Channel first) {
        return bone.keyed[Index(first)] || bone.keyed[Index(first) + 1] || bone.keyed[Index(first) + 2];
    };
    const auto mixed = [&](Channel first) {
        return Vector3(bone.mixed[Index(first)], bone.mixed[Index(first) + 1], bone.mixed[Index(first) + 2]);
    };

    Transform& transform = *bone.transform;
    if (isKeyed(Channel::X)) {
        // An axis without keys is left to other code: a pickup bobs wherever it has landed.
        Vector3 position = bone.rect ? bone.rect->AnchoredPosition3D() : transform.LocalPosition();
        for (int axis = 0; axis < 3; ++axis) {
            if (bone.keyed[axis]) position[axis] = bone.restPosition[axis] + bone.mixed[axis];
        }
        if (bone.rect) {
            bone.rect->SetAnchoredPosition3D(position);
        } else {
            transform.SetLocalPosition(position);
        }
    }
    // Unlike position, rotation and scale are written whole as soon as one of their three channels
    // is keyed; the others then stand at rest.
    if (isKeyed(Channel::Pitch)) transform.SetLocalRotation(bone.restRotation * Euler(mixed(Channel::Pitch)));
    // Scale and alpha are mixed as differences from 1: 0.2 gives 1.2 times the rest scale, and
    // -0.25 an alpha of 0.75.
    if (isKeyed(Channel::ScaleX)) transform.SetLocalScale(bone.restScale * (kOne + mixed(Channel::ScaleX)));
    if (bone.keyed[Index(Channel::Alpha)]) SetAlpha(transform, Clamp01(1.0f + bone.mixed[Index(Channel::Alpha)]));
}
