/*
 * Wraps the OpenGL objects and state that the render passes build on: programs, colour targets,
 * indexed geometry, sampling and blending. OpenGL's bindings are the state these functions share:
 * setSampling() works on the bound texture, Program::set() on the program in use and
 * drawTriangles() on the bound vertex array, so the caller has to bind first. A Program compiles
 * and links its files in its constructor, and throws a DisplayError if the driver refuses them.
 * Colours in a framebuffer are premultiplied by alpha: clearTo() writes them so, and setBlending()
 * expects it.
 */
#include "engine/render/gl/objects.h"

#include <array>

#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/render/display.h"

namespace varlo::render {
namespace {

constexpr float kAnisotropy = 8;
constexpr std::pair<const char*, Unit> kSamplers[] = {
    {"image", Unit::Image}, {"stillShadows", Unit::StillShadows}, {"movingShadows", Unit::MovingShadows}};

template <class ReadLog>
[[noreturn]] void reject(std::string_view file, GLuint name, ReadLog readLog) {
    // Zeroed, so that the text is empty if the driver writes nothing. A longer log is cut at 511
    // characters.
    std::array<char, 512> log{};
    readLog(name, log.size(), nullptr, log.data());
    throw DisplayError{
        fmt::format("The graphics driver rejected shaders/{}: {}", file, replaceAll(log.data(), "\n", " "))};
}

void attach(GLuint program, GLenum stage, std::string_view file, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program
    GLint compiled = GL_FALSE;
    // While attached, the shader is only flagged for deletion, so its status and log can still be
    // read.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) reject(file, shader, glGetShaderInfoLog);
}

bool hasExtension(std::string_view name) {
    const GLubyte* all = glGetString(GL_EXTENSIONS);
    return all && std::string_view{reinterpret_cast<const char*>(all)}.find(name) != std::string_view::npos;
}

const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// Leaves the unit active, so texture calls that follow act on this texture.
void bindTexture(GLuint texture, Unit unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void setSampling(const Sampling& sampling, Quality quality) {
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (!sampling.mipmaps) return glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    // Mipmaps are made from level 0, so the pixels have to be uploaded before this call.
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending between two levels would double the cost of a read for a software renderer.
    const bool best = quality == Quality::High;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, best ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // What repeats is ground, and is seen at a slant.
    if (best && sampling.repeat && hasExtension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
}

Program::Program(const Resources& resources, std::string_view vertexFile, std::string_view fragmentFile,
                 const std::vector<std::string_view>& macros)
    : name_(glCreateProgram()) {
    std::string prelude = "#version 300 es\n";
    for (const std::string_view macro : macros) prelude += fmt::format("#define {}\n", macro);
    // The #line directive restarts the count, so the driver's messages give line numbers within
    // the file that reject() names.
    prelude += resources.read("shaders/common.glsl") + "\n#line 1\n";
    for (const auto& [stage, file] : {std::pair{GL_VERTEX_SHADER, vertexFile}, {GL_FRAGMENT_SHADER, fragmentFile}})
        attach(name_, stage, file, prelude + resources.read(fmt::format("shaders/{}", file)));

    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) reject(fragmentFile, name_, glGetProgramInfoLog);

    // glUniform1i writes to the program in use, and the values stay with that program, so the
    // samplers are set just once.
    use();
    for (const auto& [sampler, unit] : kSamplers) glUniform1i(locate(sampler), static_cast<GLint>(unit));
    if (const GLuint block = glGetUniformBlockIndex(name_, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name_, block, kViewBinding);
}

GLint Program::locate(const char* uniform) {
    for (const auto& [name, location] : locations_)
        if (name == uniform) return location;
    // A missing uniform is remembered as -1, which OpenGL ignores when a value is set, so it too
    // is looked up only once.
    return locations_.emplace_back(uniform, glGetUniformLocation(name_, uniform)).second;
}

Program& Program::use() {
    glUseProgram(name_);
    return *this;
}

Program& Program::set(const char* uniform, const Vec2& value) {
    glUniform2fv(locate(uniform), 1, &value.x);
    return *this;
}

Program& Program::set(const char* uniform, const Vec4& value) {
    glUniform4fv(locate(uniform), 1, &value.x);
    return *this;
}

Program& Program::set(const char* uniform, const glm::mat3& value) {
    glUniformMatrix3fv(locate(uniform), 1, GL_FALSE, &value[0].x);
    return *this;
}

Program& Program::set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
    return *this;
}

ColorTarget::ColorTarget(PixelSize pixels, GLenum format) : size(pixels) {
    bindTexture(texture);
    // OpenGL ES demands a channel layout that matches the internal format. Anything but GL_R8 is
    // taken to have four channels.
    const GLenum channels = format == GL_R8 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, channels, GL_UNSIGNED_BYTE, nullptr);
    setSampling({}, Quality::Low);
    bindTexture(0);
    // This framebuffer stays bound, so a caller in the middle of a pass has to bind its own again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void ColorTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

PackedVertex::PackedVertex(const Vertex& vertex)
    : position(vertex.position), normal(vertex.normal), uv(vertex.uv), color(Pixel::of(vertex.color)) {}

Geometry::Geometry() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array records this binding, and for each attribute the vertex buffer bound when
    // it is described. Drawing then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeAttribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    describeAttribute(1, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    describeAttribute(2, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
}

void Geometry::setVertices(const std::vector<PackedVertex>& vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(PackedVertex)}, vertices.data(), usage);
}

void Geometry::setIndices(const std::vector<uint32_t>& indices, GLenum usage) {
    // The index buffer binding belongs to the vertex array: binding layout_ brings indices_ back,
    // and keeps another array's indices from being overwritten.
    glBindVertexArray(layout_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(uint32_t)}, indices.data(), usage);
}

void Geometry::draw(IndexRange range, FrameStats& stats) const {
    glBindVertexArray(layout_);
    drawTriangles(range, stats);
}

void drawTriangles(IndexRange range, FrameStats& stats) {
    if (range.count == 0) return;
    // The offset is in bytes: a range that starts at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   bufferOffset(range.first * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(range.count / 3);
}

void describeAttribute(GLuint index, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(index, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          bufferOffset(offset));
}

void setBlending(bool on) {
    (on ? glEnable : glDisable)(GL_BLEND);
    // The source is already multiplied by its alpha, so it is added whole: 0.5 at alpha 0.5 over
    // 0.8 gives 0.5 + 0.8 * 0.5 = 0.9.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void clearTo(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace varlo::render
