#pragma once

#include <string_view>

// Texts that several screens share.
struct GameDefine {
    static constexpr std::string_view InsufficientResources = "Insufficient Resources";
};

// The studio layer's build flags.
struct Config {
    static constexpr bool IsEditor = false;
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIos = false;
    static constexpr bool IsDebug = true;
    static constexpr bool IsRelease = false;
    static constexpr bool IsAdsEnable = false;
    static constexpr bool IsFirebaseEnable = false;
};

// The scenes as the studio's loader, Scenes, knows them. The game's own flow loads "Menu" and "Game" by name.
struct SceneDefined {
    enum class Index { Logo, Home, GamePlay, Tutorial, ConfigAds };

    struct Name {
        static constexpr std::string_view ScenePath = "Game/Scenes/";
        static constexpr std::string_view Logo = "Game/Scenes/Logo";
        static constexpr std::string_view Home = "Game/Scenes/Home";
        static constexpr std::string_view Game = "Game/Scenes/CreationScene";
    };
};
