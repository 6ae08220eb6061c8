#include "platform/render/gl/GlShaderSources.h"

namespace render::gl::shaders {

namespace {
#define AIRTIME_FOG_GLSL                                                              \
    "uniform int uFogMode;\n"                                                         \
    "uniform vec3 uFogColor;\n"                                                       \
    "uniform vec3 uFogParams;\n" /* start, end, density */                            \
    "uniform vec3 uCameraPosition;\n"                                                 \
    "float FogVisibility(vec3 world) {\n"                                             \
    "    float d = length(world - uCameraPosition);\n"                                \
    "    if (uFogMode == 1) return clamp((uFogParams.y - d) /\n"                      \
    "        max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);\n"                   \
    "    if (uFogMode == 2) return clamp(exp(-uFogParams.z * d), 0.0, 1.0);\n"        \
    "    if (uFogMode == 3) { float e = uFogParams.z * d; return clamp(exp(-e * e), 0.0, 1.0); }\n" \
    "    return 1.0;\n"                                                               \
    "}\n"
}  // namespace

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = "#version 330 core\n" AIRTIME_FOG_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform bool uHasTexture;
uniform bool uUnlit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uHasTexture) base *= texture(uMainTex, vUv);
    vec3 color = base.rgb;
    if (!uUnlit) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, uToLight), 0.0);
        color = base.rgb * (uAmbient + uLightColor * diffuse) + uEmission;
    }
    color = mix(uFogColor, color, FogVisibility(vWorld));
    fragColor = vec4(color, base.a);
}
)";

const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform bool uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, smoothstep(0.0, 0.5, up))
                           : mix(uHorizon, uGround, smoothstep(0.0, 0.08, -up));
    if (uFog) color = mix(uFogColor, color, smoothstep(0.0, 0.2, abs(up)));
    fragColor = vec4(color, 1.0);
}
)";

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = "#version 330 core\n" AIRTIME_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform bool uRound;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uRound) {
        float r = length(vUv * 2.0 - 1.0);
        alpha *= 1.0 - smoothstep(0.35, 1.0, r);
    }
    if (alpha <= 0.002) discard;
    fragColor = vec4(mix(uFogColor, vColor.rgb, FogVisibility(vWorld)), alpha);
}
)";

const char* const kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

#undef AIRTIME_FOG_GLSL

}  // namespace render::gl::shaders
