// Finds which way the brightness runs level through each pixel, and blurs a little along that line only.
uniform sampler2D image;
uniform vec2 texel;

in vec2 at;
out vec4 result;

float brightness(float x, float y) {
    return dot(texture(image, at + vec2(x, y) * texel).rg, vec2(0.4, 0.6));
}

void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(0.5, -0.5) - brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    along *= texel * 0.8 / (max(abs(along.x), abs(along.y)) + 0.04);
    result = (texture(image, at + along) + texture(image, at - along)) * 0.5;
}
