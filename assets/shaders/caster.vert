// Lays a mesh flat on the ground along the sun's rays.
layout(location = 0) in vec3 position;

uniform mat4 model;
uniform vec2 slant;
uniform vec4 toMap;

void main() {
    vec4 world = model * vec4(position, 1.0);
    vec2 onMap = (world.xz + slant * world.y) * toMap.xy + toMap.zw;
    gl_Position = vec4(onMap * 2.0 - 1.0, 0.0, 1.0);
}
