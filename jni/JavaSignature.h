#pragma once
// What the facility can pass and take, read from a JNI method signature: parameters that
// are all Java strings, and a result that is void or an object (arrays count as objects).
#include <cstddef>
#include <string_view>

namespace javabridge {

struct JavaSignature {
    enum class Result { Unsupported, Void, Object };

    size_t strings = 0; // parameters, every one "Ljava/lang/String;"
    Result result = Result::Unsupported;

    // Unsupported for a primitive parameter or result, or a malformed signature.
    static JavaSignature parse(std::string_view signature);
    bool supported() const { return result != Result::Unsupported; }
};

} // namespace javabridge
