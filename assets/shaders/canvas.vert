// The graphics of every canvas, already placed in the world.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aGlyph;

uniform mat4 uViewProjection;

out vec2 vUv;
out vec4 vColor;
#ifdef GLYPH
flat out vec2 vGlyph;
#endif

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
#ifdef GLYPH
    vGlyph = aGlyph;
#endif
}
