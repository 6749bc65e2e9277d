uniform sampler2D image;

in vec4 tint;
in vec2 imageAt;
out vec4 result;

void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(image, imageAt, -0.45);  // the larger of two mipmaps keeps an icon crisp
#endif
}
