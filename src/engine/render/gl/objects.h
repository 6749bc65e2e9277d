#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace varlo::render {

using PixelSize = glm::ivec2;

/// Owns one OpenGL object.
template <auto& Generate, auto& Delete>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// The texture unit of each sampler, which is the same in every program.
enum class Unit { Image, StillShadows, MovingShadows };

void bindTexture(GLuint texture, Unit unit = Unit::Image);
/// Sets how the bound texture is read.
void setSampling(const Sampling& sampling, Quality quality);

/// A pair of files under assets/shaders, compiled with the given macros defined.
class Program {
public:
    /// Where every program finds the uniform block "View".
    static constexpr GLuint kViewBinding = 0;

    Program(const Resources& resources, std::string_view vertexFile, std::string_view fragmentFile,
            const std::vector<std::string_view>& macros = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    Program& use();
    /// For the program in use. A uniform that it lacks is ignored.
    Program& set(const char* uniform, const Vec2& value);
    Program& set(const char* uniform, const Vec4& value);
    Program& set(const char* uniform, const glm::mat3& value);
    Program& set(const char* uniform, const Mat4& value);

private:
    GLint locate(const char* uniform);

    GLuint name_;
    std::vector<std::pair<std::string, GLint>> locations_;
};

/// A texture that can be drawn into.
struct ColorTarget {
    explicit ColorTarget(PixelSize pixels, GLenum format = GL_RGBA8);

    /// Also makes all of it the viewport.
    void bind() const;

    PixelSize size;
    GlTexture texture;
    GlFramebuffer framebuffer;
};

struct PackedVertex {
    explicit PackedVertex(const Vertex& vertex);

    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
};

/// A run of a buffer's indices.
struct IndexRange {
    size_t first = 0;
    size_t count = 0;
};

/// Triangles on the GPU.
class Geometry {
public:
    Geometry();

    void setVertices(const std::vector<PackedVertex>& vertices, GLenum usage);
    void setIndices(const std::vector<uint32_t>& indices, GLenum usage);
    void draw(IndexRange range, FrameStats& stats) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
};

/// Draws from the bound vertex array.
void drawTriangles(IndexRange range, FrameStats& stats);
void describeAttribute(GLuint index, int components, GLenum type, size_t stride, size_t offset);
/// For premultiplied colours, which is what every shader gives.
void setBlending(bool on);
void clearTo(const Color& color);

}  // namespace varlo::render
