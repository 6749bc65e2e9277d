// Comes before every shader. Colours are sRGB, with a square standing in for its curve: lighting a colour in linear
// space is then multiplying it by the square root of the light. Every shader gives premultiplied alpha.
precision highp float;

layout(std140) uniform View {
    mat4 worldToClip;
    mat4 clipToDirection;
    vec4 eye;
    vec4 towardsSun;
    vec4 sunLight;  // the three lights are linear
    vec4 skyLight;
    vec4 groundLight;
    vec4 shade;  // what a shadow leaves of the colour of level ground
    vec4 zenith;
    vec4 horizon;
    vec2 haze;  // where it starts, and how often it halves what is seen in each unit from there
    vec2 shadowSlant;
    vec4 toStillShadows;
    vec4 toMovingShadows;
};

// Upright faces also catch sunlight from the ground, most of all those turned from the sun, so that play towards the
// sun is as bright and cheerful as play away from it.
vec3 ambientOn(vec3 normal) {
    float bounce = 0.16 * (1.0 - normal.y * normal.y) + 0.2 * max(-dot(normal.xz, towardsSun.xz), 0.0);
    return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) + sunLight.rgb * bounce;
}

// The light wraps a little past the edge, as it does on a toy.
vec3 sunOn(vec3 normal) {
    return sunLight.rgb * max(dot(normal, towardsSun.xyz) * 0.85 + 0.15, 0.0);
}

// The corners, from 0 to 2, of one triangle that covers the viewport.
vec2 coveringCorner(int vertex) {
    return vec2(vertex & 1, vertex >> 1) * 2.0;
}
