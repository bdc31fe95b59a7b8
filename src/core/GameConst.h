#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vantor {

/// The named layers; each value is the layer's number.
enum class LayerName {
    Default = 0,
    Water = 4,
    MiniElement = 6,
    LiveElement = 7,
    Terrian = 9,
    EffectEx = 10,
    BigElement = 12,
    MidElement = 13,
    SmallElement = 14,
    Effect = 15,
    Sky = 30,
    UI = 5,
    UI2 = 19,
    UI3 = 27,
    UI4 = 28,
};

/// The vocabulary that maps, cameras and effects share with the content.
struct GameConst {
    // Despite their names these are layer numbers; engine::MaskOf turns one into a mask.
    static constexpr int DefaultMask = 0;
    static constexpr int WaterMask = 4;
    static constexpr int MiniMask = 6;
    static constexpr int LiveMask = 7;
    static constexpr int TerrainMask = 9;
    static constexpr int EffectExMask = 10;
    static constexpr int BigMask = 12;
    static constexpr int MiddleMask = 13;
    static constexpr int SmallMask = 14;
    static constexpr int EffectMask = 15;
    /// Walkable ground, which content calls "NavigationColider".
    static constexpr int NavigactionMask = 16;
    static constexpr int HeightLayerMask = 21;
    static constexpr int MonsterAreaMask = 22;
    static constexpr int BossAreaMask = 23;
    static constexpr int CrossServerAreaMask = 24;
    static constexpr int PVPAreaMask = 25;
    static constexpr int SafeAreaMask = 26;
    static constexpr int Shadow = 29;
    static constexpr int SkyBoxMask = 30;

    // The groups in which a map places things.
    static constexpr std::string_view SkyBoxLayerName = "sky_box";
    static constexpr std::string_view TerrainRootLayerName = "terrain_root";
    static constexpr std::string_view AnimElementLayerName = "anim_element";
    static constexpr std::string_view MapElementLayerName = "map_element";
    static constexpr std::string_view LiveSubLayerName = "live";
    static constexpr std::string_view BigSubLayerName = "big";
    static constexpr std::string_view MiddleSubLayerName = "middle";
    static constexpr std::string_view SmallSubLayerName = "small";
    static constexpr std::string_view MiniSubLayerName = "mini";
    static constexpr std::string_view GrassSubLaerName = "grasses";
    static constexpr std::string_view LightLayerName = "light";
    static constexpr std::string_view EffectLayerName = "effect";
    static constexpr std::string_view EffectExLayerName = "effect_ex";
    static constexpr std::string_view EffectLiveLayerName = "effect_live";
    static constexpr std::string_view WaterName = "water";
    static constexpr std::string_view Timeline = "timeline";
    static constexpr std::string_view NavigationLayerName = "navigation";
    /// Groups whose names begin with this only cast shadows.
    static constexpr std::string_view ShadowLayerName = "shadows";

    /// Shares of the screen's height at which each level of detail gives way, finest first.
    using LodRatios = std::array<float, 3>;
    static constexpr LodRatios TerrainLod = {0.9f, 0.7f, 0};
    static constexpr LodRatios LiveLod = {0.9f, 0.7f, 0};
    static constexpr LodRatios BigLod = {0.8f, 0.6f, 0};
    static constexpr LodRatios MiddleLod = {0.6f, 0.4f, 0};
    static constexpr LodRatios SmallLod = {0.3f, 0.2f, 0};

    /// Nothing for a group without levels of detail.
    static constexpr std::optional<LodRatios> LodValue(std::string_view group) {
        constexpr std::pair<std::string_view, LodRatios> kGroups[] = {{TerrainRootLayerName, TerrainLod},
                                                                      {LiveSubLayerName, LiveLod},
                                                                      {BigSubLayerName, BigLod},
                                                                      {MiddleSubLayerName, MiddleLod},
                                                                      {SmallSubLayerName, SmallLod}};
        for (const auto& [name, ratios] : kGroups)
            if (name == group)
                return ratios;
        return std::nullopt;
    }

    // Effect quality levels, and the children of an effect that they switch.
    static constexpr int Simple = 1;
    static constexpr int Good = 2;
    static constexpr int Beautiful = 3;
    static constexpr int Fantastic = 4;
    static constexpr std::string_view LowKey = "low";
    static constexpr std::string_view MidKey = "mid";
    static constexpr std::string_view HighKey = "high";
    static constexpr std::string_view LowPath = "ani/low";
    static constexpr std::string_view MidPath = "ani/middle";
    static constexpr std::string_view HighPath = "ani/high";
};

} // namespace vantor
