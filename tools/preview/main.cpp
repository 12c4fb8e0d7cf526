// brakkan-preview: draws models side by side into a PNG, for whoever is writing them.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"
#include "engine/render/window.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/storage/assets.h"

namespace {

constexpr float kFieldOfView = 20.0f;
// The camera stands 12% further off than the tightest fit, which leaves a border around the model.
constexpr float kMargin = 1.12f;

// How the camera is pitched and the model turned, in degrees. Models face +z, away from the game's camera.
const std::map<std::string, Vector2> kViews{{"game", {48.0f, 200.0f}},  {"room", {48.0f, 0.0f}},
                                            {"front", {10.0f, 180.0f}}, {"side", {10.0f, 90.0f}},
                                            {"back", {10.0f, 0.0f}},    {"top", {89.0f, 0.0f}}};

// The values here are the defaults, and the parser overwrites those that are given. A `columns` of
// 0 means that DrawSheet picks the number; the parser accepts 1 to 32, so 0 comes only from
// leaving the option out.
struct Options {
    std::vector<std::string> models;
    std::vector<std::string> views{"game"};
    std::string output = "preview.png";
    std::string assets;
    std::string ground = "sand";
    int cell = 320;
    int columns = 0;
};

// A folder's name stands for every model in it.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names) {
    std::vector<std::string> models;
    for (const std::string& name : names) {
        const std::size_t before = models.size();
        // The slash keeps a folder "car" from taking in "cart/wheel".
        const std::string folder = name.ends_with('/') ? name : name + "/";
        for (const std::string& model : Mesh::Names()) {
            if (model.starts_with(folder)) models.push_back(model);
        }
        // A name that matched no folder is kept as it is, to be loaded as a model. One that is
        // both a folder and a model gives the folder's models first, then itself.
        if (models.size() == before || Mesh::Exists(name)) models.push_back(name);
    }
    return models;
}

// One model on a floor of one-unit squares, under the usual sun.
class Studio {
public:
    // Sets what stays the same in all pictures; Show changes the rest.
    explicit Studio(Color groundColor) {
        camera.fieldOfView = kFieldOfView;
        camera.backgroundColor = Color::Hex(0x8ED8F8);
        sun.GetTransform().SetEulerAngles({52.0f, 60.0f, 0.0f});
        ground.OwnMaterial()->SetMainColor(groundColor);
        ground.OwnMaterial()->checkerSize = 1.0f;
    }

    // The model and the camera are turned first, because the bounds and the fitting distance are
    // both measured through their rotations. The camera's position can wait, as the fit uses only
    // its directions.
    void Show(const MeshPtr& mesh, Vector2 view) {
        model.SetMesh(mesh);
        model.GetTransform().SetEulerAngles({0.0f, view.y, 0.0f});
        camera.GetTransform().SetEulerAngles({view.x, 0.0f, 0.0f});

        const Bounds bounds = mesh->GetBounds().Transformed(model.GetTransform().LocalToWorld());
        // The lower limit keeps the floor from shrinking to nothing under a model without size.
        const float radius = std::max(Length(bounds.Extents()), 0.01f);
        const float distance = DistanceToFit(*mesh, bounds.Center()) * kMargin;
        camera.GetTransform().SetPosition(bounds.Center() - camera.GetTransform().Forward() * distance);
        // Both planes scale with the distance, so tiny and huge models are clipped alike: at a
        // distance of 10 they lie at 1 and 30.
        camera.nearClipPlane = distance / 10.0f;
        camera.farClipPlane = distance * 3.0f;

        // The floor is at height 0, or at the model's lowest point if that is below. It is then
        // lowered a little so that it doesn't coincide with a flat underside: with a radius of 2
        // and a base at 0 it lies at -0.01.
        const float floor = std::min(bounds.min.y, 0.0f) - radius / 200.0f;
        ground.GetTransform().SetPosition({bounds.Center().x, floor, bounds.Center().z});
        ground.GetTransform().SetLocalScale(radius * 6.0f);
        sun.shadowFloor = floor;
        sun.shadowCeiling = bounds.max.y;
        // Reaches past the far side of the model, which lies about one radius behind its centre.
        sun.shadowDistance = distance + radius * 2.0f;
    }

private:
    // Finds the nearest distance from which every vertex is in view. A vertex at depth z from the
    // centre fits if its sideways offset is at most (distance + z) * spread, so it needs offset /
    // spread - z, and the largest need wins. With spread = tan(10°), about 0.176, a vertex 1 aside
    // and 1 nearer needs 5.67 + 1 = 6.67. One spread serves both axes because the pictures are
    // square.
    float DistanceToFit(const Mesh& mesh, Vector3 center) const {
        const float spread = std::tan(kFieldOfView * kDegreesToRadians / 2.0f);
        float distance = 0.1f;
        for (const MeshVertex& vertex : mesh.GetGeometry().vertices) {
            const Vector3 fromCenter = model.GetTransform().TransformPoint(vertex.position) - center;
            const Vector3 seen = camera.GetTransform().InverseTransformDirection(fromCenter);
            distance = std::max(distance, std::max(std::abs(seen.x), std::abs(seen.y)) / spread - seen.z);
        }
        return distance;
    }

    // These are references, so the same four objects serve every picture and are changed in place.
    Camera& camera = Object::Create("Camera").AddComponent<Camera>();
    Sun& sun = Object::Create("Sun").AddComponent<Sun>();
    MeshRenderer& ground = AddModel(Object::Create("Ground"), "disc");
    MeshRenderer& model = Object::Create("Model").AddComponent<MeshRenderer>();
};

// Leaves a dark line between neighbours.
void Paste(Bitmap& sheet, const Bitmap& cell, int left, int top) {
    // Starts at 1 in both directions, so the first row and column of each cell keep the sheet's
    // background. A cell of 320 shows 319 by 319 pixels of its picture.
    for (int row = 1; row < cell.height; ++row)
        std::copy_n(&cell.At(1, row), cell.width - 1, &sheet.At(left + 1, top + row));
}

bool DrawSheet(const Options& options) {
    if (!options.assets.empty()) Assets::SetFolder(options.assets);
    const std::optional<Color> groundColor = Color::Parse(options.ground);
    if (!groundColor) throw FatalError("--ground: expected #RRGGBB or a name from the palette");

    const std::vector<std::string> models = ExpandFolders(options.models);
    const auto views = static_cast<int>(options.views.size());
    const int cells = static_cast<int>(models.size()) * views;
    // Without --columns the sheet is made somewhat wider than high, in whole groups of views so
    // that a model's pictures share a row. For 5 models in 2 views there are 10 cells: sqrt(15) /
    // 2 is 1.94, rounded up to 2 groups, so 4 columns. A number given by the user is taken as it
    // is and may split a group.
    const int columns =
        options.columns > 0 ? options.columns : std::min(cells, CeilToInt(std::sqrt(cells * 1.5) / views) * views);
    // The row count is rounded up: 10 cells in 4 columns need 3 rows.
    Bitmap sheet(columns * options.cell, (cells + columns - 1) / columns * options.cell);
    std::ranges::fill(sheet.pixels, Rgba8{27, 31, 59, 255});

    // The window is exactly one cell in size, so each capture fits its place on the sheet.
    Window window({.title = "Preview", .width = options.cell, .height = options.cell, .offscreen = true});
    Studio studio(*groundColor);
    int cell = 0;
    for (const std::string& name : models) {
        const MeshPtr mesh = Mesh::Load(name);
        const Vector3 size = mesh->GetBounds().Size();
        // Gives the place of the model's first view, counted from 1. The index list holds three
        // entries for a triangle.
        fmt::print("row {} column {}: {}, {:.2f} x {:.2f} x {:.2f}, {} triangles\n", cell / columns + 1,
                   cell % columns + 1, name, size.x, size.y, size.z, mesh->GetGeometry().indices.size() / 3);
        for (const std::string& view : options.views) {
            // The lookup can't miss: the parser accepts only the keys of kViews, and the default
            // is one of them.
            studio.Show(mesh, kViews.at(view));
            window.DrawFrame();
            // Here `cell` is the picture's index and `options.cell` its size in pixels. With 4
            // columns of 320, index 5 goes to left 320, top 320.
            Paste(sheet, window.Capture(), cell % columns * options.cell, cell / columns * options.cell);
            ++cell;
        }
    }
    return sheet.SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws models side by side into a PNG. A square of the floor is one unit.");
    app.add_option("models", options.models, "Names under assets/models/, or folders of them")->required();
    app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    // One argument for each --view, so a bare word after it is read as a model and not as another
    // view. Several views are joined by commas.
    app.add_option("--view", options.views, "Separated by commas; \"room\" is the game's angle with the model unturned")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::IsMember(kViews));
    app.add_option("--cell", options.cell, "Pixels a side of each picture")->check(CLI::Range(32, 2048));
    app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::Range(1, 32));
    app.add_option("--ground", options.ground, "The floor's colour");
    app.add_option("--assets", options.assets, "The assets folder");
    // This macro returns from main by itself when parsing fails or help is asked for, so nothing
    // is drawn then.
    CLI11_PARSE(app, argc, argv);
    // A PNG that could not be saved gives exit code 1, as an exception does below.
    return DrawSheet(options) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
