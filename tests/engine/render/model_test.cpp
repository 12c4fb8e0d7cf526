/*
 * Writes small JSON models into a scratch folder, loads them, and checks the geometry, bones and
 * colours that come out. Shapes are judged by their bounds and their signed volume, which reveals
 * holes and inverted faces without naming a vertex. The figure model serves two tests: one
 * includes it in another model with a new colour, the other derives a larger look from it and
 * swaps that in on a live renderer. Malformed models have to fail with an error that names the
 * file and the path of the field.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/scratch_assets.h"
#include "engine/scene/object.h"
#include "support/matchers.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The arm's box is written for the left side only, and its mirror image makes a right one on armR,
// a bone that is not written here. Bones are placed in the space of the model: armL is at a height
// of 2, not at 2 above the hips. The trim is derived from the coat and follows it when the coat is
// recoloured.
constexpr const char* kFigure = R"({
    "colors": {"coat": "#FF0000", "trim": "coat*0.5"},
    "bones": {"hips": [0, 1, 0], "armL": ["hips", -1, 2, 0]},
    "parts": [{"bone": "armL", "mirror": "x", "box": 0.5, "at": [-1.5, 2, 0], "color": "trim"},
              {"name": "hat", "bone": "hips", "box": 1, "at": [0, 3, 0], "color": "coat"}]})";

// Positive when the triangles face outwards.
float Volume(const Geometry& geometry) {
    float volume = 0.0f;
    for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
        const auto corner = [&](std::size_t at) { return geometry.vertices[geometry.indices[first + at]].position; };
        // Each triangle forms a tetrahedron with the origin, counted as negative when it faces the
        // origin. What lies between a distant shape and the origin therefore cancels out, and the
        // sum is right wherever a closed shape stands.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

}  // namespace

TEST(Model, EveryShippedModelAndPictureLoads) {
    for (const std::string& name : Mesh::Names()) EXPECT_NO_THROW(Mesh::Load(name)) << name;
    // Region has the picture drawn at a quarter of its scale, so one that can be measured but not
    // rasterised is found as well.
    for (const std::string& name : Sprite::Names()) EXPECT_NO_THROW(Sprite(name).Region(0.25f)) << name;
}

TEST(Model, ShapesAreClosedFaceOutwardsAndHaveTheirWrittenSize) {
    struct Case {
        std::string part;
        Vector3 size;
        float volume;
    };
    // The volumes follow from the usual formulas. The capsule has radius 1 and a whole height of
    // 4, so a cylinder of length 2 with 6.28 and a sphere with 4.19 make 10.47. The box at (2, 0,
    // 2), mirrored in x and z, becomes four boxes; the nested repeat makes 3 times 2 boxes.
    const std::vector<Case> cases{
        {R"("box": [1, 2, 3], "round": 0)", {1, 2, 3}, 6.0f},
        {R"("box": 2, "round": 0, "taper": 0)", {2, 2, 2}, 8.0f / 3.0f},
        {R"("wedge": 2, "round": 0)", {2, 2, 2}, 4.0f},
        {R"("sphere": [1, 2, 1])", {2, 4, 2}, 8.38f},
        {R"("sphere": 1, "arc": 90, "flat": true)", {2, 1, 2}, 2.09f},
        {R"("capsule": [1, 4])", {2, 4, 2}, 10.47f},
        {R"("cylinder": 1, "round": 0, "at": [5, 0, 0], "to": [8, 0, 0])", {3, 2, 2}, 9.42f},
        {R"("cone": [1, 3], "round": 0)", {2, 3, 2}, 3.14f},
        {R"("torus": [2, 0.5], "detail": 2)", {5, 1, 5}, 9.87f},
        {R"("box": 1, "round": 0, "at": [2, 0, 2], "mirror": "xz")", {5, 1, 5}, 4.0f},
        {R"("box": 1, "round": 0, "repeat": [{"count": 3, "step": [2, 0, 0]}, {"count": 2, "step": [0, 2, 0]}])",
         {5, 3, 1},
         6.0f},
    };
    const ScratchAssets assets;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].part);
        assets.WriteModel(std::to_string(index), R"({"parts": [{)" + cases[index].part + "}]}");
        const MeshPtr mesh = Mesh::Load(std::to_string(index));
        EXPECT_TRUE(IsNear(mesh->GetBounds().Size(), cases[index].size, 0.06f));
        // The tolerance grows with the shape, because round ones are built of flat faces and fall
        // a little short of the formula.
        EXPECT_NEAR(Volume(mesh->GetGeometry()), cases[index].volume, cases[index].volume * 0.05f);
    }
}

// Rounding below a pixel would cost five times the triangles of the box.
TEST(Model, ABoxThatIsNotRoundedIsTwelveTriangles) {
    const ScratchAssets assets;
    assets.WriteModel("sharp", R"({"parts": [{"box": [1, 2, 3], "round": 0}]})");
    assets.WriteModel("round", R"({"parts": [{"box": [1, 2, 3], "round": 0.2}]})");
    // Six faces of two triangles with three indices each.
    EXPECT_EQ(Mesh::Load("sharp")->GetGeometry().indices.size(), 36u);
    EXPECT_GT(Mesh::Load("round")->GetGeometry().indices.size(), 36u);
}

TEST(Model, AMirroredPartFollowsTheTwinBoneAndAnIncludedModelIsRecoloured) {
    const ScratchAssets assets;
    assets.WriteModel("figure", kFigure);
    assets.WriteModel("statue", R"({"parts": [{"model": "figure", "colors": {"coat": "#0000FF"}}]})");

    const MeshPtr figure = Mesh::Load("figure");
    for (const MeshVertex& vertex : figure->GetGeometry().vertices) {
        // The arm boxes lie between 1.25 and 1.75 on either side and the hat within 0.5 of the
        // middle, so x alone tells which bone a vertex must follow.
        const char* bone = vertex.position.x > 1.0f ? "armR" : vertex.position.x < -1.0f ? "armL" : "hips";
        // A vertex counts its bones from one, so a vertex on no bone would make at() throw here.
        ASSERT_EQ(figure->bones.at(vertex.bone - 1).name, bone);
    }
    const MeshPtr statue = Mesh::Load("statue");
    EXPECT_FALSE(statue->IsSkinned());
    // The parts keep their written order, so the first vertex belongs to an arm and the last to
    // the hat. Half of the new blue, 127.5, is rounded to 128.
    EXPECT_EQ(statue->GetGeometry().vertices.front().color, (Rgba8{0, 0, 128, 255}));
    EXPECT_EQ(statue->GetGeometry().vertices.back().color, (Rgba8{0, 0, 255, 255}));
}

TEST(Model, SwappingToALargerLookKeepsTheBonesAndWhatTheyCarry) {
    const ScratchAssets assets;
    assets.WriteModel("figure", kFigure);
    assets.WriteModel("elite", R"({"base": "figure", "scale": 2, "without": "hat"})");
    MeshRenderer& renderer = AddModel(Object::Create("Enemy"), "figure");
    Transform& arm = renderer.GetBone("armR");
    const Transform& weapon = Object::Create("Weapon", &arm).GetTransform();
    EXPECT_TRUE(IsNear(weapon.Position(), {1, 2, 0}));

    renderer.SetModel("elite");
    // The very same transform has to remain, for the weapon hangs from it. Only its place changes,
    // from (1, 2, 0) to twice that.
    EXPECT_EQ(&renderer.GetBone("armR"), &arm);
    EXPECT_TRUE(IsNear(weapon.Position(), {2, 4, 0}));
    // The right arm's box is now centred on (3, 4, 0) and one unit wide. The hat, had it stayed,
    // would reach up to y = 7.
    EXPECT_TRUE(IsNear(renderer.GetMesh()->GetBounds().max, {3.5f, 4.5f, 0.5f}));

    arm.SetLocalEulerAngles({0, 0, 90});
    // Bone 3 is armR, after hips and armL. The centre of the box is one unit along x from the
    // arm's pivot at (2, 4, 0), and a quarter turn takes it to one unit above, at (2, 5, 0).
    EXPECT_TRUE(IsNear(Vector3(renderer.SkinMatrix(3) * Vector4(3, 4, 0, 1)), {2, 5, 0}));
    arm.SetPosition({50, 0, 0});
    // The bounds have to follow the posed bones, not the mesh as it was written.
    EXPECT_GT(renderer.GetBounds().max.x, 50.0f);
}

TEST(Model, AMistakeNamesTheFileAndTheField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"parts": [{"box": 1}, {"box": 1, "colour": "red"}]})", "parts[1].colour"},
        {R"({"parts": [{"box": 1, "color": "mauve"}]})", "parts[0].color"},
        {R"({"parts": [{"parts": [{"box": 1, "bone": "tail"}]}]})", "parts[0].parts[0].bone"},
        {R"({"parts": [{"box": [1, 0, 1]}]})", "parts[0].box"},
        {R"({"parts": [{"box": 1, "sphere": 1}]})", "parts[0]: expected one of"},
        {R"({"parts": [{"box": 1, "mirror": "w"}]})", "mirror"},
        {R"({"parts": [{"box": 1, "repeat": {"count": 1000000}}]})", "repeat"},
        {R"({"parts": [{"model": "absent"}]})", "parts[0].model"},
        {R"({"parts": [{"model": "bad"}]})", "includes itself"},
        {R"({"base": "bad"})", "its own base"},
        {R"({"colors": {"a": "b", "b": "a"}})", "colors"},
        {R"({"bones": {"hand": ["arm", 0, 0, 0]}})", "bones.hand"},
        {R"({"material": "velvet"})", "material"},
    };
    const ScratchAssets assets;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // A copy, so that the name can be put into the text while the table stays as it is.
        auto [json, message] = cases[index];
        const std::string name = "bad" + std::to_string(index);
        // A model that refers to "bad" has to refer to itself, so the word is replaced by the name
        // under which this case is saved, such as bad8.
        if (const std::size_t self = json.find("bad"); self != std::string::npos) json.replace(self, 3, name);
        assets.WriteModel(name, json);
        EXPECT_THAT([&] { Mesh::Load(name); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr(name + ".json"), HasSubstr(message))));
    }
}
