/*
 * Checks that registering cities fails when two of them share a building name, using a copy of the
 * assets with one name replaced. The untouched data is registered first, to show that the
 * replacement is what causes the error.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "content/menu/menu_builders.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"

namespace {

// Two cities that both have a forge would share its save.
TEST(Cities, ABuildingNameThatAnotherCityHasIsRefused) {
    const std::filesystem::path folder = DataFolder::Path() / "assets";
    std::filesystem::copy(Assets::Path("data/cities.json").parent_path().parent_path(), folder,
                          std::filesystem::copy_options::recursive);
    std::string cities = Assets::ReadFile("data/cities.json");
    ASSERT_NO_THROW(RegisterCities());

    const std::size_t igloo = cities.find("\"Igloo\"");
    ASSERT_NE(igloo, std::string::npos);
    // Seven characters cover the name and both its quotes.
    cities.replace(igloo, 7, "\"Forge\"");
    std::ofstream(folder / "data/cities.json") << cities;
    Assets::SetFolder(folder);
    EXPECT_THAT([] { RegisterCities(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("frozen/city: the building name \"Forge\"")));
}

}  // namespace
