#pragma once

namespace render::gl::shaders {

// Meshes: a directional light plus ambient on the vertex and material colours, the main
// texture with its tiling and offset, and the scene's fog by distance from the camera.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The sky: a gradient from the horizon to the zenith colour, blended into the fog colour at
// the horizon while fog is on.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particles, blob shadows and skid marks: vertex colours, with an optional soft
// round mask, fogged like meshes.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The canvases: textured, coloured quads in screen pixels.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace render::gl::shaders
