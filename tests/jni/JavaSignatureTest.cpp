/*
 * Checks by a table which Java method signatures the bridge's parser accepts: string arguments
 * only, and a void or object result, where an array counts as an object.
 */
#include <gtest/gtest.h>

#include "JavaSignature.h"

using javabridge::JavaSignature;
using Result = JavaSignature::Result;

TEST(JavaSignature, ReadsStringsAndTheKindOfResult)
{
    struct Case {
        const char* signature;
        size_t strings;
        Result result;
    };
    const Case cases[] = {
        {"()V", 0, Result::Void},
        {"(Ljava/lang/String;)V", 1, Result::Void},
        {"(Ljava/lang/String;Ljava/lang/String;)V", 2, Result::Void},
        {"()Lorg/vantor/cpp/AppActivity;", 0, Result::Object},
        {"()[I", 0, Result::Object},
        {"()Z", 0, Result::Unsupported},
        {"(I)V", 0, Result::Unsupported},
        {"(Ljava/lang/String;I)V", 1, Result::Unsupported},
        {"()VV", 0, Result::Unsupported},
        {"()L;", 0, Result::Unsupported},
        {"()", 0, Result::Unsupported},
        {"V", 0, Result::Unsupported},
        {"", 0, Result::Unsupported},
    };
    // The string count is compared only for supported signatures, so the 1 given for
    // "(Ljava/lang/String;I)V" is not checked. Anything left after the result, as in "()VV", makes
    // a signature unsupported.
    for (const Case& c : cases) {
        JavaSignature parsed = JavaSignature::parse(c.signature);
        EXPECT_EQ(parsed.result, c.result) << c.signature;
        if (parsed.supported()) {
            EXPECT_EQ(parsed.strings, c.strings) << c.signature;
        }
    }
}
