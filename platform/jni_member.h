// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace wheelwright {

// What a JNI call or registration refers to on the Java side: a class in its slashed form, a
// member name and its descriptor. The Android code calls Java only through such entries, kept
// in tables of plain constants, so that the build machine can check each table against the
// compiled classes without an Android toolchain.
enum class jni_kind {
    static_method,  // called with CallStatic*Method
    method,         // called on an object of `class_name` or of a subclass
    constructor,    // name "<init>"
    static_field,   // read with GetStaticObjectField
    native_method,  // declared `native` in Java, implemented in C++ by RegisterNatives
};

struct jni_member {
    const char* class_name;
    const char* name;
    const char* descriptor;
    jni_kind kind;
};

constexpr std::string_view jni_kind_name(jni_kind kind) {
    switch (kind) {
        case jni_kind::static_method:
            return "static-method";
        case jni_kind::method:
            return "method";
        case jni_kind::constructor:
            return "constructor";
        case jni_kind::static_field:
            return "static-field";
        case jni_kind::native_method:
            return "native-method";
    }
    return "unknown";
}

}  // namespace wheelwright
