/*
 * Queues quads in a batch and turns them into GL draw calls when something forces a flush: a full
 * batch, a change of target, a clear, a read-back or the release of a texture still queued.
 * Targets form a stack with the screen at the bottom; each has its own viewport, clips and pending
 * clear. Clip and colour mask changes do not flush but are recorded in the batch, and are applied
 * run by run while drawing. Work that changes GL state behind the cache must make the cache forget
 * it.
 */
#include "engine/backends/GlRenderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/backends/DriverAllocations.h"

namespace engine::backends {
namespace {

// 16-bit indices reach 65536 vertices: 16384 quads per draw call.
constexpr size_t kMaxQuads = 16384;
// Position takes bytes 0 to 7, texture coordinates 8 to 15 and colour 16 to 19; drawRun's
// attribute offsets rely on this.
static_assert(sizeof(Vertex) == 20, "the vertex layout below");

// Two triangles a quad, sharing the middle edge: quad 1 gives 4, 5, 6, 6, 5, 7. The last quad ends
// at 16383 * 4 + 3 = 65535, the largest 16-bit index.
std::vector<uint16_t> quadIndices()
{
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q)
        for (int corner : {0, 1, 2, 2, 1, 3}) // lower-left, lower-right, upper-left, upper-right
            indices.push_back(static_cast<uint16_t>(q * 4 + corner));
    return indices;
}

} // namespace

GlRenderer::GlRenderer(Size design)
{
    targets_.push_back({0, {design, int(design.width), int(design.height), false}});
    // Queued quads still refer to their texture, so they are drawn before its storage goes.
    textures_.beforeRelease = [this](const Texture& texture) {
        if (batch_.uses(&texture))
            flush();
    };
    textures_.afterUpload = [this] {
        if (afterUpload)
            afterUpload();
    };
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    auto indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (unsigned slot : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor})
        glEnableVertexAttribArray(slot);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (ok())
        program_.use();
    // Comes after use(), since it sets the projection uniform.
    bindTarget();
    Renderer::setDevice(this);
}

GlRenderer::~GlRenderer()
{
    if (Renderer::device() == this)
        Renderer::setDevice(nullptr);
    // These capture `this`, and the batch is destroyed before the textures, so a late call would
    // reach a dead member.
    textures_.beforeRelease = nullptr;
    textures_.afterUpload = nullptr;
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlRenderer::beginFrame(int drawableWidth, int drawableHeight)
{
    // Queued quads belong to the target open now, so they are drawn before the stack is cut back.
    flush();
    textures_.newFrame();
    targets_.resize(1); // a target left open by a fault ends with the frame
    target().viewport.pixelsWide = std::max(drawableWidth, 1);
    target().viewport.pixelsHigh = std::max(drawableHeight, 1);
    target().clips.clear();
    bindTarget();
    clear({0, 0, 0, 1});
}

void GlRenderer::drawQuad(const Quad& quad)
{
    if (quad.texture)
        quad.texture->awaitMeasures(); // the batch reads them
    if (!target().valid || !batch_.add(quad)) {
        ++stats_.skipped;
        return;
    }
    if (batch_.full())
        flush();
}

bool GlRenderer::admit(const Rect& worldBounds)
{
    if (shows(worldBounds))
        return true;
    ++stats_.skipped;
    return false;
}

// The driver keeps the storage of a picture the last frame drew until drawing (a clear or a
// draw) begins again, even once the picture is deleted (the last one it drew, until the next
// draw). So the frame's clear goes first: a fade that lets go of the outgoing scene has that
// memory back before the incoming scene's pictures are decoded, where both scenes' pictures
// at once were the peak of a scene change. That frame's clear is then made even under an
// opaque background, which draws over it.
void GlRenderer::freeDeviceCopy(const Texture& texture, bool targetToo)
{
    clearNow();
    textures_.freeCopy(texture, targetToo);
}

void GlRenderer::setColorMask(bool r, bool g, bool b, bool a)
{
    // One bit a channel, as GlState unpacks them: red and alpha alone give 9, all four 15.
    mask_ = static_cast<uint8_t>((r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0));
    syncBatch();
}

void GlRenderer::pushClip(const Rect& world)
{
    auto& clips = target().clips;
    // Clips nest by intersection, so the last entry alone is the whole effective clip and popping
    // restores the outer one.
    clips.push_back(clips.empty() ? world : clips.back().intersection(world));
    syncBatch();
}

void GlRenderer::popClip()
{
    if (!target().clips.empty())
        target().clips.pop_back();
    syncBatch();
}

void GlRenderer::syncBatch()
{
    const auto& clips = target().clips;
    batch_.setState({clips.empty() ? Rect{} : clips.back(), !clips.empty(), mask_});
}

// Order matters: culling comes before the coverage test, the pending clear is dropped if the batch
// covers the target, and any clear left is made before the first quad. With nothing queued, a
// pending clear is still made.
void GlRenderer::flush()
{
    if (batch_.empty()) {
        clearNow();
        return;
    }
    stats_.skipped += static_cast<long>(batch_.cull());
    if (batch_.coversTarget())
        target().clear.reset();
    clearNow();
    const auto& quads = batch_.quads();
    vertices_.clear();
    // Vertices go in batch order, four a quad, so a run's first quad number is also its place in
    // the buffer.
    for (const QueuedQuad& q : quads)
        vertices_.insert(vertices_.end(), std::begin(q.quad.v), std::end(q.quad.v));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (const QuadRun& run : batch_.runs())
        drawRun(run);
    batch_.clear();
}

void GlRenderer::drawRun(const QuadRun& run)
{
    state_.apply(batch_.stateAt(run.state), target().viewport);
    state_.applyBlend(run.opaque, run.blend);
    if (!textures_.bind(*run.texture))
        return;
    // A run longer than the index buffer is split: 40000 quads become 16384, 16384 and 7232.
    // Indices restart at 0 for each part, so the attribute pointers move instead; the second part
    // of a run starting at 0 begins at byte 16384 * 4 * 20 = 1310720.
    for (size_t first = run.first; first < run.first + run.count; first += kMaxQuads) {
        size_t count = std::min(kMaxQuads, run.first + run.count - first);
        auto base = reinterpret_cast<const char*>(first * 4 * sizeof(Vertex));
        glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base);
        glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base + 8);
        glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + 16);
        DriverAllocations compilingForFirstDraw;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
        stats_.quads += static_cast<long>(count);
    }
    const Viewport& v = target().viewport;
    // Pixels per square design unit: a 1536 x 2048 drawable over 768 x 1024 gives 2 * 2 = 4.
    double perUnit = double(v.pixelsWide) / v.design.width * v.pixelsHigh / v.design.height;
    for (size_t i = run.first; i < run.first + run.count; ++i) {
        const Rect& b = batch_.quads()[i].bounds;
        stats_.pixels += double(b.width) * b.height * perUnit;
    }
}

// Points GL, the projection and the batch at the top of the stack, so it follows each push or pop.
// Callers flush first, or quads queued for the old target would land in the new one.
void GlRenderer::bindTarget()
{
    const Target& t = target();
    const Viewport& v = t.viewport;
    framebuffers_.bind(t.framebuffer);
    glViewport(0, 0, v.pixelsWide, v.pixelsHigh);
    // Design y from 0 to 1024 maps to -1 to 1 on the screen, and to 1 to -1 on a flipped target.
    float sy = 2 / v.design.height;
    if (ok())
        program_.setProjection(2 / v.design.width, v.flipped ? -sy : sy, -1, v.flipped ? 1 : -1);
    batch_.setArea({0, 0, v.design.width, v.design.height},
                   {float(v.pixelsWide) / v.design.width, float(v.pixelsHigh) / v.design.height});
    syncBatch();
}

bool GlRenderer::makeTarget(const Texture& texture)
{
    flush();
    bool made = textures_.makeTarget(texture);
    // The next run sets its state afresh, whatever making the target changed.
    state_.forget();
    bindTarget();
    return made;
}

void GlRenderer::beginTarget(const Texture& texture)
{
    flush();
    unsigned framebuffer = textures_.framebuffer(texture);
    if (!framebuffer && makeTarget(texture))
        framebuffer = textures_.framebuffer(texture);
    Size size = texture.size();
    // Pushed even when no framebuffer could be made, so endTarget() still pairs with this call.
    // Marking it invalid matters because framebuffer 0 is the screen, which would otherwise
    // receive the drawing.
    targets_.push_back({framebuffer, {size, texture.width(), texture.height(), true}, framebuffer != 0, {}});
    bindTarget();
}

void GlRenderer::endTarget()
{
    // The screen stays at the bottom, so an unpaired call does nothing.
    if (targets_.size() < 2)
        return;
    flush();
    targets_.pop_back();
    bindTarget();
}

void GlRenderer::clear(Color4F colour)
{
    // Earlier quads, and an earlier pending clear, are carried out before the new colour is
    // stored.
    flush();
    if (target().valid)
        target().clear = colour;
}

void GlRenderer::clearNow()
{
    auto& pending = target().clear;
    if (!pending)
        return;
    // glClear obeys the colour mask and the scissor, so both are opened to reach the whole target;
    // the cache then no longer matches GL and is forgotten.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(pending->r, pending->g, pending->b, pending->a);
    glClear(GL_COLOR_BUFFER_BIT);
    pending.reset();
    state_.forget();
    stats_.cleared += double(target().viewport.pixelsWide) * target().viewport.pixelsHigh;
}

std::optional<Image> GlRenderer::readTarget(const Texture& texture)
{
    flush();
    unsigned framebuffer = textures_.framebuffer(texture);
    if (!framebuffer)
        return std::nullopt;
    return readPixels(framebuffer, texture.width(), texture.height(), false);
}

Image GlRenderer::readScreen()
{
    flush();
    // The front entry is the screen even while a render target is open.
    const Viewport& v = targets_.front().viewport;
    return readPixels(0, v.pixelsWide, v.pixelsHigh, true);
}

void GlRenderer::finish()
{
    flush();
    glFinish();
}

// Rows come bottom first from GL; targets are drawn upside down so that theirs do not.
Image GlRenderer::readPixels(unsigned framebuffer, int width, int height, bool flip)
{
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    framebuffers_.bind(framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // Restores the open target, so drawing can go on after the read.
    framebuffers_.bind(target().framebuffer);
    if (flip)
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(image.pixel(0, y), image.pixel(0, y) + width * 4, image.pixel(0, height - 1 - y));
    return image;
}

} // namespace engine::backends
