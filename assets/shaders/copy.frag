uniform sampler2D image;

in vec2 at;
out vec4 result;

void main() {
    result = texture(image, at);
}
