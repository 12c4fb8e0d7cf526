# The libraries we build on. All come from the system's packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal)

# What every layer may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)

# What only the engine may use.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::SYSTEM_LIBRARIES nlohmann_json::nlohmann_json Recast Detour DetourCrowd)

if(CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize=address")
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp)
    target_link_libraries(common INTERFACE keep_libraries_loaded $<TARGET_OBJECTS:keep_libraries_loaded>)
endif()
