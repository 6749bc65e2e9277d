uniform sampler2D image;
uniform sampler2D stillShadows;
uniform sampler2D movingShadows;
uniform vec4 finish;
uniform vec2 blending;

in vec4 base;
#if defined(TEXTURED) || defined(SHADOWED) || defined(GLOSSY)
#define HAS_GLOW
in vec3 glow;
#endif
#ifdef TEXTURED
in vec2 imageAt;
#endif
#ifdef SHADOWED
in vec2 shadowAt;
#endif
#ifdef GLOSSY
in vec3 facing;
in vec3 towardsEye;
#endif
out vec4 result;

void main() {
    result = base;
    float cover = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(image, imageAt);
    cover = max(texel.a, blending.x);
    result *= vec4(texel.rgb, cover);
#endif
#ifdef SHADOWED
    float still = texture(stillShadows, shadowAt * toStillShadows.xy + toStillShadows.zw).r;
    float moving = texture(movingShadows, shadowAt * toMovingShadows.xy + toMovingShadows.zw).r;
    // Some of a ball's shadow still shows in the shade of a tree, so that it never seems to float.
    result.rgb *= mix(vec3(1.0), shade.rgb, max(still, moving) + 0.4 * still * moving);
#endif
#ifdef GLOSSY
    vec3 n = normalize(facing);
    // What shines is what the player plays with: it is never dull, against the sun or at night.
    vec3 light = ambientOn(n) + sunOn(n);
    light += max(1.05 - light, 0.0) * 0.75 * max(dot(n, towardsEye), 0.0) * (0.75 + 0.25 * n.y);
    result.rgb *= sqrt(light);
    float mirrored = max(dot(n, normalize(towardsSun.xyz + towardsEye)), 0.0);
    float spot = mirrored / (70.0 - 69.0 * mirrored);
    float grazing = 1.0 - abs(dot(n, towardsEye));
    vec3 gleam = sunLight.rgb * spot * spot * 0.9 + skyLight.rgb * grazing * grazing * grazing * 0.4;
    result.rgb += gleam * finish.z * result.a;
#endif
#ifdef HAS_GLOW
    result.rgb += glow * cover;
#endif
}
