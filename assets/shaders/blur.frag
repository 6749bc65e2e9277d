uniform sampler2D image;
uniform vec2 texel;

in vec2 at;
out vec4 result;

// Each read falls between four texels, so four of them weigh nine.
void main() {
    vec2 a = texel * 0.7, b = vec2(a.x, -a.y);
    result = (texture(image, at + a) + texture(image, at - a) + texture(image, at + b) + texture(image, at - b)) * 0.25;
}
