// Everything that can be worked out for each vertex is, because a software renderer pays dearly for each pixel.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 model;
uniform mat3 normalModel;
uniform vec4 tint;
uniform vec4 emission;
uniform vec4 uvTransform;
uniform vec4 finish;    // unlit, hazy, highlight
uniform vec2 blending;  // opaque, additive

out vec4 base;
#if defined(TEXTURED) || defined(SHADOWED) || defined(GLOSSY)
#define HAS_GLOW
out vec3 glow;  // emission and haze, which no texture or light changes
#endif
#ifdef TEXTURED
out vec2 imageAt;
#endif
#ifdef SHADOWED
out vec2 shadowAt;
#endif
#ifdef GLOSSY
out vec3 facing;
out vec3 towardsEye;
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    vec3 n = normalize(normalModel * normal);

    float clarity = exp2(-max(distance(world.xyz, eye.xyz) - haze.x, 0.0) * haze.y * finish.y);
    float alpha = max(color.a * tint.a, blending.x);
    base = vec4(color.rgb * tint.rgb * clarity * alpha, alpha * (1.0 - blending.y));
    vec3 added = mix(horizon.rgb * (1.0 - blending.y), emission.rgb, clarity) * alpha;

#ifdef GLOSSY
    facing = n;
    towardsEye = normalize(eye.xyz - world.xyz);
#else
    base.rgb *= mix(sqrt(ambientOn(n) + sunOn(n)), vec3(1.0), finish.x);
#endif
#ifdef HAS_GLOW
    glow = added;
#else
    base.rgb += added;
#endif
#ifdef TEXTURED
    imageAt = uv * uvTransform.xy + uvTransform.zw;
#endif
#ifdef SHADOWED
    shadowAt = world.xz + shadowSlant * world.y;
#endif
}
