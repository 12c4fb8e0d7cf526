#ifdef DEPTH_ONLY
void main() {}
#else

centroid in vec4 vShade;
out vec4 fragment;

#if defined(SHADOWED) && !defined(SHADOWED_AT_VERTICES)
uniform highp sampler2DShadow uShadowMap;
centroid in vec3 vSun;
in vec3 vShadowPoint;
#endif

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#ifdef CHECKERED
uniform vec3 uCheckerColor;
in vec2 vChecker;
#endif

#ifdef FILLED
uniform vec3 uUnfilledColor;
in float vAboveFill;
in vec3 vUnfilled;
#endif

void main() {
    vec4 color = vShade;
#if defined(SHADOWED) && !defined(SHADOWED_AT_VERTICES)
    color.rgb += vSun * texture(uShadowMap, vShadowPoint);
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef CHECKERED
    // A triangle wave, steepened until it turns over within a pixel, gives squares with smooth edges.
    vec2 side = clamp((abs(fract(vChecker) - 0.5) - 0.25) * 2.0 / (fwidth(vChecker) + 1e-6), -1.0, 1.0);
    color.rgb *= mix(vec3(1.0), uCheckerColor, side.x * side.y * 0.5 + 0.5);
#endif
#ifdef FILLED
    color.rgb = mix(color.rgb, vUnfilled * uUnfilledColor * color.a, clamp(vAboveFill * 50.0, 0.0, 1.0));
#endif
    fragment = color;
}
#endif
