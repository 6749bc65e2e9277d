// Finds which way the brightness runs level through each pixel, and blurs a little along that line only.
uniform sampler2D image;
uniform vec2 texel;

in vec2 at;
out vec4 result;

void main() {
    // Pixels are shaded in blocks of two by two. Each reads the block's corner nearest to it, and the derivatives then
    // share the four readings among them.
    vec2 odd = step(0.5, fract(gl_FragCoord.xy * 0.5));
    vec2 outwards = (odd - 0.5) * vec2(dFdx(odd.x), dFdy(odd.y));
    float brightness = dot(texture(image, at + outwards * texel).rg, vec2(0.4, 0.6));

    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    along *= texel * 0.8 / (max(abs(along.x), abs(along.y)) + 0.04);
    result = (texture(image, at + along) + texture(image, at - along)) * 0.5;
}
