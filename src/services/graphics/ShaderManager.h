#pragma once

#include "engine/gfx/Program.h"

#include <optional>

// Each holder is a program with the locations of its uniforms.
struct ShaderFire {
    engine::Ref<engine::Program> program;
    int effectLocation = 0;
    int valueLocation = 0;
};

struct ShaderGray {
    engine::Ref<engine::Program> program;
    int effectLocation = 0;
    int valueLocation = 0;
};

struct ShaderLight {
    engine::Ref<engine::Program> program;
    int effectLocation = 0;
    int factorLocation = 0;
    int alphaLocation = 0;
};

struct ShaderHue {
    engine::Ref<engine::Program> program;
    int hueLocation = 0;
    int alphaLocation = 0;
};

// Keeps the game's four shared shader programs. A sprite that wants one of these looks sets the holder's
// program on itself and writes the uniforms before each drawing.
class ShaderManager {
public:
    static ShaderManager* getInstance();
    static void destoryInstance();

    // A second call does nothing.
    void loadShader();

    // Null until loaded.
    const ShaderFire* getShaderFire() const { return m_fire ? &*m_fire : nullptr; }
    const ShaderGray* getShaderGray() const { return m_gray ? &*m_gray : nullptr; }
    const ShaderLight* getShaderLight() const { return m_light ? &*m_light : nullptr; }
    const ShaderHue* getShaderHue() const { return m_hue ? &*m_hue : nullptr; }

private:
    void loadFireShader();
    void loadGrayShader();
    void loadLightShader();
    void loadHueShader();

    bool m_loaded = false;
    std::optional<ShaderFire> m_fire;
    std::optional<ShaderGray> m_gray;
    std::optional<ShaderLight> m_light;
    std::optional<ShaderHue> m_hue;
};
