in vec3 direction;
out vec4 result;

void main() {
    // A player mostly sees the lowest few degrees of the sky, so that is where its colour changes.
    float height = max(direction.y, 0.0) * inversesqrt(dot(direction, direction));
    result = vec4(mix(horizon.rgb, zenith.rgb, 1.2 * height / (height + 0.2)), 1.0);
}
