// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "platform/jni_member.h"

// Every member of the Android framework that the keep-awake and sharing code reaches through
// JNI. tests/android checks the table against the framework's signatures.
namespace wheelwright::qtquick::android_jni {

inline constexpr const char* context_class = "android/content/Context";
inline constexpr const char* activity_class = "android/app/Activity";
inline constexpr const char* window_class = "android/view/Window";
inline constexpr const char* intent_class = "android/content/Intent";

// Keeping the screen on.
inline constexpr jni_member get_window{activity_class, "getWindow", "()Landroid/view/Window;",
                                       jni_kind::method};
inline constexpr jni_member window_add_flags{window_class, "addFlags", "(I)V", jni_kind::method};

// The share sheet.
inline constexpr jni_member action_send{intent_class, "ACTION_SEND", "Ljava/lang/String;",
                                        jni_kind::static_field};
inline constexpr jni_member extra_text{intent_class, "EXTRA_TEXT", "Ljava/lang/String;",
                                       jni_kind::static_field};
inline constexpr jni_member new_intent{intent_class, "<init>", "(Ljava/lang/String;)V",
                                       jni_kind::constructor};
inline constexpr jni_member set_type{
    intent_class, "setType", "(Ljava/lang/String;)Landroid/content/Intent;", jni_kind::method};
inline constexpr jni_member put_extra{
    intent_class, "putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
    jni_kind::method};
inline constexpr jni_member create_chooser{
    intent_class, "createChooser",
    "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
    jni_kind::static_method};
inline constexpr jni_member intent_add_flags{intent_class, "addFlags",
                                             "(I)Landroid/content/Intent;", jni_kind::method};
// On the context, which is a service rather than an activity when the app has no activity.
inline constexpr jni_member start_activity{context_class, "startActivity",
                                           "(Landroid/content/Intent;)V", jni_kind::method};

inline constexpr std::array all{get_window,       window_add_flags, action_send, extra_text,
                                new_intent,       set_type,         put_extra,   create_chooser,
                                intent_add_flags, start_activity};

}  // namespace wheelwright::qtquick::android_jni
