#pragma once

#include <array>
#include <bitset>
#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/maths.h"
#include "engine/scene/ref.h"

class RectTransform;
class Transform;

// The objects under an animated one, their rest pose, and the mix of clips that is laid over it. A frame adds the
// clips of a layer and ends the layer, for each layer in turn, and then applies the result.
class Pose {
public:
    Pose() = default;
    Pose(const Pose&) = delete;
    Pose& operator=(const Pose&) = delete;
    // A pose that goes with its layer unended leaves the shared sums clear, for a pose made in its place.
    ~Pose();

    // Takes the present placing of `root` and everything under it as the rest pose.
    void Capture(Transform& root);
    // From now on Apply writes what this clip keys, also while it is not playing. Bones that are not there are skipped.
    void Bind(const AnimationClip& clip);

    void AddClip(const AnimationClip& clip, float time, float weight);
    // A layer touches only the channels that its clips key: it replaces them, or adds to them.
    void EndLayer(float weight, bool additive);
    void Apply();

private:
    using Channels = std::array<float, kChannelCount>;

    struct Bone {
        Ref<Transform> transform;
        RectTransform* rect = nullptr;  // the same transform, for an interface object
        Vector3 restPosition{};
        Quaternion restRotation{};
        Vector3 restScale{};

        std::bitset<kChannelCount> keyed;
        Channels mixed{};
    };
    // The sums of a layer under way, by bone. A pose ends its layer before another pose begins one, so all poses of a
    // thread share these, and a crowd of animated figures does not carry them through the processor's cache.
    struct LayerSums {
        const Pose* owner = nullptr;  // null between layers, when every sum is 0
        std::vector<Channels> sum;
        std::vector<Channels> weight;

        void Clear();
    };
    static LayerSums& Layer();

    int FindBone(const std::string& name) const;
    const std::vector<int>& BonesOf(const AnimationClip& clip);
    static void Write(const Bone& bone);

    std::vector<Bone> bones;
    std::vector<int> keyedBones;
    std::unordered_map<const AnimationClip*, std::vector<int>> bonesByTrack;
};
