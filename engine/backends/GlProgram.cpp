/*
 * Builds the quad shader once and keeps its program and uniform locations for drawing. The
 * constructor compiles both stages, fixes the attribute slots, links, then looks up the uniforms;
 * a failure leaves the program at 0 and the driver's log in the error text. use() must come before
 * setProjection(), because GL sets uniforms on the program in use.
 */
#include "engine/backends/GlProgram.h"

#include <GLES2/gl2.h>

namespace engine::backends {
namespace {

// Scale and offset travel in one vec4, xy and zw. With scale 2/768 and offset -1, x = 384 lands on
// 0, the middle of clip space.
const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec4 uProjection;
varying vec2 vTexCoord;
varying vec4 vColor;
void main()
{
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a); // tint and opacity, premultiplied
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main()
{
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

// Zero-filled, so a driver that writes nothing gives an empty text; a longer log is cut to 1023
// characters.
std::string infoLog(unsigned object, bool isProgram)
{
    char log[1024] = {};
    if (isProgram)
        glGetProgramInfoLog(object, sizeof log, nullptr, log);
    else
        glGetShaderInfoLog(object, sizeof log, nullptr, log);
    return log;
}

} // namespace

GlProgram::GlProgram()
{
    unsigned vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vs && fs) {
        unsigned program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        // Slots take effect at the next link, so they are bound before it.
        glBindAttribLocation(program, kPosition, "aPosition");
        glBindAttribLocation(program, kTexCoord, "aTexCoord");
        glBindAttribLocation(program, kColor, "aColor");
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked)
            program_ = program;
        else {
            error_ = "the quad shader does not link: " + infoLog(program, true);
            glDeleteProgram(program);
        }
    }
    // A shader still attached lives until its program is deleted, and GL ignores a 0 from a failed
    // compile.
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (program_) {
        projection_ = glGetUniformLocation(program_, "uProjection");
        sampler_ = glGetUniformLocation(program_, "uTexture");
    }
}

GlProgram::~GlProgram()
{
    if (program_)
        glDeleteProgram(program_);
}

unsigned GlProgram::compile(unsigned type, const char* source)
{
    unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return shader;
    error_ = "the quad shader does not compile: " + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

void GlProgram::use() const
{
    glUseProgram(program_);
    // The sampler reads texture unit 0, the unit the renderer makes active.
    glUniform1i(sampler_, 0);
}

void GlProgram::setProjection(float scaleX, float scaleY, float offsetX, float offsetY) const
{
    glUniform4f(projection_, scaleX, scaleY, offsetX, offsetY);
}

} // namespace engine::backends
