// SPDX-License-Identifier: MIT
// Prints every JNI member the Android code reaches, one a line: kind, class, name, descriptor.
// check_jni_contract.py matches the lines against the compiled Java classes.
#include <iostream>

#include "ads/android/interstitial_bridge_jni.h"
#include "platform/qt/android_jni.h"

namespace {

template <typename Table>
void print(const Table& table) {
    for (const wheelwright::jni_member& member : table) {
        std::cout << wheelwright::jni_kind_name(member.kind) << ' ' << member.class_name << ' '
                  << member.name << ' ' << member.descriptor << '\n';
    }
}

}  // namespace

int main() {
    print(wheelwright::android::bridge_jni::all);
    print(wheelwright::qtquick::android_jni::all);
    return std::cout.flush() ? 0 : 1;
}
