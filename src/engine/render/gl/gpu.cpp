/*
 * Compiles shader variants on demand and keeps GPU copies of meshes, textures and camera targets.
 * A copy is found by its source's address and holds a weak pointer to it, so it does not keep the
 * source alive; for meshes and textures a version tells whether to upload again. mesh(), bind()
 * and targetOf() create what is missing, and sweep() drops copies whose source has gone. All of it
 * needs a current OpenGL context.
 */
#include "engine/render/gl/gpu.h"

namespace varlo::render {
namespace {

std::pair<const char*, const char*> filesOf(Shader shader) {
    switch (shader) {
        case Shader::Surface:
            return {"surface.vert", "surface.frag"};
        case Shader::Sky:
            return {"sky.vert", "sky.frag"};
        case Shader::Caster:
            return {"caster.vert", "caster.frag"};
        case Shader::Blur:
            return {"cover.vert", "blur.frag"};
        case Shader::Copy:
            return {"cover.vert", "copy.frag"};
        case Shader::SmoothEdges:
            return {"cover.vert", "smooth_edges.frag"};
        case Shader::Overlay:
            break;
    }
    return {"overlay.vert", "overlay.frag"};
}

/// The entry for `source`, emptied first if it was left by another that had the same address.
template <class Copies, class Source>
auto& entryFor(Copies& copies, const std::shared_ptr<Source>& source) {
    // Without this, a new source at a reused address would inherit the old version number and
    // could be taken for uploaded.
    if (const auto old = copies.find(source.get()); old != copies.end() && old->second.source.expired())
        copies.erase(old);
    const auto [entry, added] = copies.try_emplace(source.get());
    if (added) entry->second.source = source;
    return entry->second;
}

/// Filtering premultiplied pixels leaves no dark fringe around a shape.
void upload(const Texture& texture, Quality quality) {
    const Bitmap& bitmap = texture.bitmap();
    // Works on a copy, so the bitmap keeps its plain colours.
    std::vector<Pixel> pixels = bitmap.pixels;
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        const auto weighted = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {weighted(pixel.r), weighted(pixel.g), weighted(pixel.b), pixel.a};
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    setSampling(texture.sampling(), quality);
}

void upload(const Mesh& mesh, GpuMesh& copy, GLenum usage) {
    std::vector<uint32_t> indices;
    copy.subMeshes.clear();
    for (const auto& subMesh : mesh.subMeshes) {
        // The range is noted before the indices are appended: sub-meshes of 6 and 3 indices become
        // {0, 6} and {6, 3}.
        copy.subMeshes.push_back({indices.size(), subMesh.size()});
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    }
    copy.geometry.setVertices({mesh.vertices.begin(), mesh.vertices.end()}, usage);
    copy.geometry.setIndices(indices, usage);
}

}  // namespace

Program& Gpu::use(Shader shader, Features features) {
    const std::pair key{shader, features};
    if (const auto known = programs_.find(key); known != programs_.end()) return known->second.use();

    std::vector<std::string_view> macros;
    if (features.textured) macros.emplace_back("TEXTURED");
    if (features.shadowed) macros.emplace_back("SHADOWED");
    if (features.glossy) macros.emplace_back("GLOSSY");
    const auto [vertexFile, fragmentFile] = filesOf(shader);
    // Built in place, as a Program cannot be copied. Map entries stay put, so the reference
    // outlives later additions.
    return programs_.try_emplace(key, resources_, vertexFile, fragmentFile, macros).first->second.use();
}

const GpuMesh& Gpu::mesh(const MeshPtr& mesh) {
    auto& copy = entryFor(meshes_, mesh);
    // Version 0 marks a copy never filled. The first upload is taken as static; a mesh that
    // changes after it is marked dynamic.
    if (copy.version != mesh->version())
        upload(mesh->get(), copy.value, copy.version ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    copy.version = mesh->version();
    return copy.value;
}

void Gpu::bind(const TexturePtr& texture) {
    // Asking targetOf() outright would create storage and leave its framebuffer bound in the
    // middle of a pass.
    if (texture->drawnByCamera())
        return hasTarget(texture) ? bindTexture(targetOf(texture).texture) : bind(transparent_);
    auto& copy = entryFor(textures_, texture);
    bindTexture(copy.value);
    if (copy.version != texture->version()) upload(*texture, quality_);
    copy.version = texture->version();
}

ColorTarget& Gpu::targetOf(const TexturePtr& texture) {
    std::optional<ColorTarget>& target = entryFor(targets_, texture).value;
    return target ? *target : target.emplace(PixelSize{texture->width(), texture->height()});
}

bool Gpu::hasTarget(const TexturePtr& texture) const {
    const auto found = targets_.find(texture.get());
    return found != targets_.end() && !found->second.source.expired();
}

void Gpu::coverViewport() {
    glBindVertexArray(noVertices_);
    // No attributes are enabled, so gl_VertexID alone tells the three vertices apart.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void Gpu::sweep() {
    const auto gone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, gone);
    std::erase_if(textures_, gone);
    std::erase_if(targets_, gone);
}

}  // namespace varlo::render
