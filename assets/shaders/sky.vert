out vec3 direction;

void main() {
    gl_Position = vec4(coveringCorner(gl_VertexID) * 2.0 - 1.0, 1.0, 1.0);
    direction = (clipToDirection * gl_Position).xyz;
}
