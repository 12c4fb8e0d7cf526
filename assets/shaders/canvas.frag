// One small variant for each kind of paint: a software driver pays for every line at every pixel.

uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

#ifdef GLYPH
uniform float uLevelsPerUv;
flat in vec2 vGlyph;  // the level of the edge, and 1 to include the lip
#endif

void main() {
#if defined(PLAIN)
    fragment = vColor;
#elif defined(GLYPH)
    // The edge is smoothed over one pixel, whatever the size.
    vec2 levels = texture(uTexture, vUv).rg;
    float levelsPerPixel = length(vec4(dFdx(vUv), dFdy(vUv))) * 0.7071 * uLevelsPerUv;
    float inside = mix(levels.r, levels.g, vGlyph.y) - vGlyph.x;
    fragment = vColor * clamp(inside / levelsPerPixel + 0.5, 0.0, 1.0);
#elif defined(GREY)
    vec4 picture = texture(uTexture, vUv);
    fragment = vec4(vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114))), picture.a) * vColor;
#else
    fragment = texture(uTexture, vUv) * vColor;
#endif
}
