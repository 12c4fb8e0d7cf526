// Meshes. All lighting is done here, per vertex, so that a software rasteriser has little to do per pixel.
// Variants: SKINNED, LIT, SHADOWED, SHADOWED_AT_VERTICES, TEXTURED, CHECKERED, FILLED, and DEPTH_ONLY for the shadow
// map. SHADOWED_AT_VERTICES, which comes with SHADOWED, looks the shadow map up here rather than for every pixel: a
// figure's many small triangles would cost the rasteriser far more than the few pixels that they cover.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aBoneAndGlow;

// Per instance. The rows are those of the object's matrix.
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aEmissionAndFill;

uniform mat4 uViewProjection;

#ifdef SKINNED
uniform vec4 uBoneRows[192];
#endif

#ifndef DEPTH_ONLY
uniform vec3 uEye;
uniform vec2 uBlend;  // x: 1 where alpha counts; y: 0 where the colour is added
uniform float uEdge;
centroid out vec4 vShade;      // the colour where the sun does not reach
#endif

#ifdef LIT
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uRimColor;
#endif

#ifdef SHADOWED
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
#ifdef SHADOWED_AT_VERTICES
uniform highp sampler2DShadow uShadowMap;
#else
centroid out vec3 vSun;
out vec3 vShadowPoint;
#endif
#endif

#ifdef TEXTURED
uniform vec4 uUvScaleAndOffset;
out vec2 vUv;
#endif

#ifdef CHECKERED
uniform float uCheckerScale;
out vec2 vChecker;
#endif

#ifdef FILLED
out float vAboveFill;
out vec3 vUnfilled;
#endif

void main() {
#ifdef SKINNED
    int row = int(aBoneAndGlow.x) * 3;
    vec4 row0 = uBoneRows[row];
    vec4 row1 = uBoneRows[row + 1];
    vec4 row2 = uBoneRows[row + 2];
#else
    vec4 row0 = aRow0;
    vec4 row1 = aRow1;
    vec4 row2 = aRow2;
#endif
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = uViewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    // The cofactors keep normals right under uneven scale; the determinant's sign keeps them right in a mirror.
    vec3 cofactor0 = cross(row1.xyz, row2.xyz);
    vec3 normal = vec3(dot(cofactor0, aNormal), dot(cross(row2.xyz, row0.xyz), aNormal),
                       dot(cross(row0.xyz, row1.xyz), aNormal));
    normal *= sign(dot(cofactor0, row0.xyz)) * inversesqrt(max(dot(normal, normal), 1e-30));
    float grazing = 1.0 - abs(dot(normal, normalize(uEye - world)));

    vec4 color = aColor * aTint;
    float alpha = mix(1.0, color.a * mix(1.0, grazing * grazing * 2.0, uEdge), uBlend.x);
    alpha = clamp(alpha, 0.0, 1.0);
    vec3 shade = color.rgb;
    vec3 sun = vec3(0.0);

#ifdef LIT
    float glow = aBoneAndGlow.y / 255.0;
    float facing = max(dot(normal, uToSun), 0.0);
    vec3 ambient = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
    shade = mix(color.rgb * ambient + uRimColor * grazing * grazing * grazing, color.rgb, glow);
    // The square root stands in for the screen's gamma: it keeps faces that are turned a little away bright.
    // Light that only grazes a face is left out, as the shadow map is too coarse there.
    float sunlight = mix(facing, sqrt(facing), 0.5) * smoothstep(0.05, 0.3, facing);
    sun = color.rgb * uSunColor * (sunlight * (1.0 - glow));
#endif

#ifdef SHADOWED
    vec3 shadowPoint = (uShadowMatrix * vec4(world + normal * uShadowOffset, 1.0)).xyz;
#endif
#ifdef SHADOWED_AT_VERTICES
    // Also leaves the rasteriser fewer values to spread over each triangle.
    shade += sun * textureLod(uShadowMap, shadowPoint, 0.0);
#elif defined(SHADOWED)
    vSun = sun * alpha;
    vShadowPoint = shadowPoint;
#else
    shade += sun;
#endif
    vShade = vec4((shade + aEmissionAndFill.rgb) * alpha, alpha * uBlend.y);

#ifdef TEXTURED
    vUv = aUv * uUvScaleAndOffset.xy + uUvScaleAndOffset.zw;
    vUv.y = 1.0 - vUv.y;
#endif
#ifdef CHECKERED
    vChecker = world.xz * uCheckerScale + 0.25;
#endif
#ifdef FILLED
    vAboveFill = aPosition.y - aEmissionAndFill.w;
    vUnfilled = vec3(0.72 + 0.2 * normal.y - 0.1 * normal.x + 0.3 * grazing * grazing);
#endif
#endif
}
