// One triangle over the whole screen at the far plane, so it is shaded only where the scene left a gap.

uniform vec3 uTop;
uniform vec3 uBottom;

out vec3 vColor;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
    vColor = mix(uBottom, uTop, corner.y);
}
