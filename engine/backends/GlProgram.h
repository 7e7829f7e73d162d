#pragma once
// The one shader the quad renderer draws with: a textured quad times a premultiplied tint.
#include <string>

namespace engine::backends {

class GlProgram {
public:
    // Compiles and links; on failure ok() is false and error() says why.
    GlProgram();
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    void use() const;
    // Design units to clip space: clip = position * scale + offset.
    void setProjection(float scaleX, float scaleY, float offsetX, float offsetY) const;

    // Attribute slots, fixed before linking.
    static constexpr unsigned kPosition = 0, kTexCoord = 1, kColor = 2;

private:
    unsigned compile(unsigned type, const char* source);
    unsigned program_ = 0;
    int projection_ = -1;
    int sampler_ = -1;
    std::string error_;
};

} // namespace engine::backends
