/*
 * Holds the GLSL 3.30 sources of four vertex and fragment pairs: lit meshes, sky, sprites and
 * overlay. Within a pair, each fragment input must match a vertex output in name and type, or the
 * program does not link. Meshes and sprites share one distance fog function; the sky fogs by the
 * height of the view ray, and the overlay has no fog.
 */
#include "platform/render/gl/GlShaderSources.h"

namespace render::gl::shaders {

namespace {
// Returns how much of the surface shows: 1 is clear, 0 is all fog colour. Mode 1 is linear: with
// start 10, end 110 and distance 60 it gives 50 / 100 = 0.5, and the max avoids a division by zero
// when start equals end. Modes 2 and 3 fall off exponentially: at density 0.01 and distance 200
// they give about 0.135 and 0.018. Other modes mean no fog. A macro, so that it joins the
// neighbouring string literals at compile time.
#define AIRTIME_FOG_GLSL                                                                         \
    "uniform int uFogMode;\n"                                                                    \
    "uniform vec3 uFogColor;\n"                                                                  \
    "uniform vec3 uFogParams;\n" /* start, end, density */                                       \
    "uniform vec3 uCameraPosition;\n"                                                            \
    "float FogVisibility(vec3 world) {\n"                                                        \
    "    float d = length(world - uCameraPosition);\n"                                           \
    "    if (uFogMode == 1) return clamp((uFogParams.y - d) /\n"                                 \
    "        max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);\n"                              \
    "    if (uFogMode == 2) return clamp(exp(-uFogParams.z * d), 0.0, 1.0);\n"                   \
    "    if (uFogMode == 3) { float e = uFogParams.z * d; return clamp(exp(-e * e), 0.0, 1.0); " \
    "}\n"                                                                                        \
    "    return 1.0;\n"                                                                          \
    "}\n"
}  // namespace

// The light is directional and has no highlight, so it is worked out per vertex: exact on
// the flat faces that scenery is made of, and the pixels are left only the texture and fog.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
uniform vec4 uColor;
uniform bool uUnlit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vec4 base = uColor * aColor;
    vec3 light = vec3(1.0);
    if (!uUnlit) {
        vec3 n = normalize(uNormalMatrix * aNormal);
        light = uAmbient + uLightColor * max(dot(n, uToLight), 0.0);
    }
    vColor = vec4(base.rgb * light, base.a);
    gl_Position = uViewProjection * world;
}
)";

// The version line must come before the fog code, hence the separate literal. Emission is added
// after light and texture, so it shows in the dark, but before the fog, which hides it with
// distance. Fog leaves alpha alone.
const char* const kLitFragment = "#version 330 core\n" AIRTIME_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform bool uHasTexture;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (uHasTexture) color *= texture(uMainTex, vUv);
    fragColor = vec4(mix(uFogColor, color.rgb + uEmission, FogVisibility(vWorld)), color.a);
}
)";

// The sky is drawn after the opaque meshes, on the far plane, so the depth test drops every
// pixel they cover before its shader runs. The ray through a screen point is an affine
// function of the point, so the vertices' rays interpolate exactly and each pixel only
// normalises its own.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 near = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The value up is the sine of the ray's elevation. The zenith colour is reached at 0.5, 30 degrees
// up, and the ground colour already at 0.08 below the horizon. Fog is full at the horizon and gone
// at 0.2 either way; at up = 0.1 it covers half.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform bool uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    float up = vRay.y * inversesqrt(dot(vRay, vRay));
    vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, smoothstep(0.0, 0.5, up))
                           : mix(uHorizon, uGround, smoothstep(0.0, 0.08, -up));
    if (uFog) color = mix(uFogColor, color, smoothstep(0.0, 0.2, abs(up)));
    fragColor = vec4(color, 1.0);
}
)";

// Positions arrive in world space, so there is no model matrix and they serve the fog distance
// directly.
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

// Round sprites keep full alpha out to radius 0.35 and fade to nothing at 1, the middle of each
// side; at 0.675 half is left. The corners, at about 1.41, are discarded, as is any nearly
// transparent pixel, so they write neither colour nor depth.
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

// Maps positions from 0 to uScreen onto -1 to 1, with y upwards: on a 1280 by 720 screen, (320,
// 720) becomes (-0.5, 1), on the top edge. Both sizes must be non-zero.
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

// The texture is sampled for every pixel, so plain coloured shapes need a white one bound.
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
