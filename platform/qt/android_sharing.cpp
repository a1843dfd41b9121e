// SPDX-License-Identifier: MIT
// Built for Android only: the system share sheet with the text as plain text.
#include <QString>

#include "platform/qt/android_activity.h"
#include "platform/qt/android_jni.h"
#include "platform/qt/text_sharing_factory.h"

namespace wheelwright::qtquick {

namespace {

namespace jni = android_jni;

// Intent.FLAG_ACTIVITY_NEW_TASK, which a start from outside an activity needs.
constexpr jint flag_activity_new_task = 0x10000000;

QJniObject static_field(const jni_member& field) {
    return QJniObject::getStaticObjectField(field.class_name, field.name, field.descriptor);
}

// Intent.createChooser(new Intent(ACTION_SEND).setType("text/plain").putExtra(EXTRA_TEXT, text))
// started from the activity. It runs on the Android main thread, which owns the activity.
void open_share_sheet(const QString& text) {
    const QJniObject action = static_field(jni::action_send);
    QJniObject intent(jni::new_intent.class_name, jni::new_intent.descriptor,
                      action.object<jstring>());
    intent.callObjectMethod(jni::set_type.name, jni::set_type.descriptor,
                            QJniObject::fromString(QStringLiteral("text/plain")).object<jstring>());
    intent.callObjectMethod(jni::put_extra.name, jni::put_extra.descriptor,
                            static_field(jni::extra_text).object<jstring>(),
                            QJniObject::fromString(text).object<jstring>());
    const QJniObject chooser = QJniObject::callStaticObjectMethod(
        jni::create_chooser.class_name, jni::create_chooser.name, jni::create_chooser.descriptor,
        intent.object(), QJniObject::fromString(QStringLiteral("Tickets")).object<jstring>());
    if (!QNativeInterface::QAndroidApplication::isActivityContext()) {
        chooser.callObjectMethod(jni::intent_add_flags.name, jni::intent_add_flags.descriptor,
                                 flag_activity_new_task);
    }
    android_activity().callMethod<void>(jni::start_activity.name, jni::start_activity.descriptor,
                                        chooser.object());
}

class android_sharing final : public text_sharing {
  public:
    share_outcome share(std::string_view text) override {
        const QString copy = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        QNativeInterface::QAndroidApplication::runOnAndroidMainThread([copy]() -> QVariant {
            open_share_sheet(copy);
            return {};
        });
        return share_outcome::share_sheet_opened;
    }
};

}  // namespace

std::unique_ptr<text_sharing> make_text_sharing() {
    return std::make_unique<android_sharing>();
}

}  // namespace wheelwright::qtquick
