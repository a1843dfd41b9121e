// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "platform/jni_member.h"

// Every member of org.wheelwright.app.InterstitialBridge that the native side reaches: the
// calls it makes and the native method it registers. tests/android checks the table against
// the compiled class.
namespace wheelwright::android::bridge_jni {

inline constexpr const char* bridge_class = "org/wheelwright/app/InterstitialBridge";

inline constexpr jni_member attach{bridge_class, "attach", "(J)V", jni_kind::static_method};
inline constexpr jni_member detach{bridge_class, "detach", "()V", jni_kind::static_method};
inline constexpr jni_member initialise{bridge_class, "initialise", "(Landroid/app/Activity;)V",
                                       jni_kind::static_method};
inline constexpr jni_member request{bridge_class, "request",
                                    "(Landroid/app/Activity;Ljava/lang/String;)V",
                                    jni_kind::static_method};
inline constexpr jni_member is_ready{bridge_class, "isReady", "()Z", jni_kind::static_method};
inline constexpr jni_member show{bridge_class, "show", "(Landroid/app/Activity;J)V",
                                 jni_kind::static_method};
inline constexpr jni_member on_dismissed{bridge_class, "onDismissed", "(JJ)V",
                                         jni_kind::native_method};

inline constexpr std::array all{attach, detach, initialise, request, is_ready, show, on_dismissed};

}  // namespace wheelwright::android::bridge_jni
