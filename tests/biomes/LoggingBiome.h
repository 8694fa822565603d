// A biome of any kind for tests: writes "enable X", "middle X" and "disable X" to a shared log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "biomes/core/Biome.h"
#include "biomes/core/BiomeTemplate.h"

namespace QuilloTest {

using Quillo::Biomes::Core::BiomeTypes;

// A biome of any kind that writes "enable X", "middle X" and "disable X" to a shared log.
class LoggingBiome : public Quillo::Biomes::Core::Biome {
public:
    struct Settings {
        Biome::Settings biome;
        BiomeTypes type = BiomeTypes::ChangeCameraView;
        bool delayEnable = false;
        std::string name;
        // Shared, so that biomes ending when a test scene is torn down still have it.
        std::shared_ptr<std::vector<std::string>> log;
    };
    explicit LoggingBiome(const Settings& settings) : Biome(settings.biome), _settings(settings) {}

    BiomeTypes BiomeType() const override { return _settings.type; }
    bool DelayEnable() const override { return _settings.delayEnable; }
    const std::string& LogName() const { return _settings.name; }

protected:
    void MiddleProcess() override { Write("middle"); }
    void SpecificEnable() override { Write("enable"); }
    void SpecificDisable() override { Write("disable"); }

private:
    void Write(const std::string& what) {
        if (_settings.log) _settings.log->push_back(what + " " + _settings.name);
    }
    Settings _settings;
};

inline Quillo::Biomes::Core::BiomeTemplate MakeLoggingBiomeTemplate(const std::string& name, BiomeTypes type,
                                                                    bool delayEnable,
                                                                    const Quillo::Biomes::Core::Biome::Settings& biome,
                                                                    std::shared_ptr<std::vector<std::string>> log) {
    LoggingBiome::Settings settings;
    settings.biome = biome;
    settings.type = type;
    settings.delayEnable = delayEnable;
    settings.name = name;
    settings.log = log;
    return Quillo::Biomes::Core::BiomeTemplate(
        name,
        [settings] {
            auto root = std::make_unique<Quillo::Engine::GameObject>(settings.name);
            root->AddComponent<LoggingBiome>(settings);
            return root;
        },
        type, biome);
}

}  // namespace QuilloTest
