// The driver's own price of a first picture: the empty window, and then what any program pays
// to show one picture through OpenGL ES 2: the game's shader compiled and linked, one
// 768x1024 picture uploaded and drawn once over the whole window. Nothing else of the game.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "YardstickWindow.h"
#include "engine/backends/GlProgram.h"

namespace {

constexpr int kWide = 768, kHigh = 1024;

struct Vertex {
    float x, y, u, v;
    uint8_t rgba[4];
};

void drawOnePicture()
{
    engine::backends::GlProgram program;
    program.use();
    program.setProjection(2.0f / kWide, 2.0f / kHigh, -1, -1);
    std::vector<uint8_t> pixels(size_t(kWide) * kHigh * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i * 7); // not one colour, so nothing can take a short way
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWide, kHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const Vertex quad[4] = {{0, 0, 0, 1, {255, 255, 255, 255}},
                            {kWide, 0, 1, 1, {255, 255, 255, 255}},
                            {0, kHigh, 0, 0, {255, 255, 255, 255}},
                            {kWide, kHigh, 1, 0, {255, 255, 255, 255}}};
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    using P = engine::backends::GlProgram;
    for (unsigned slot : {P::kPosition, P::kTexCoord, P::kColor})
        glEnableVertexAttribArray(slot);
    glVertexAttribPointer(P::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(P::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glVertexAttribPointer(P::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
}

} // namespace

int main(int, char**)
{
    auto w = bench::openYardstickWindow("one_picture_window", kWide, kHigh);
    if (!w.context)
        return 1;
    drawOnePicture();
    return bench::presentAndClose(w);
}
