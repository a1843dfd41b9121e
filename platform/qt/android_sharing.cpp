// SPDX-License-Identifier: MIT
// Built for Android only: the system share sheet with the text as plain text.
#include <QString>

#include "platform/qt/android_activity.h"
#include "platform/qt/text_sharing_factory.h"

namespace wheelwright::qtquick {

namespace {

constexpr const char* intent_class = "android/content/Intent";

// Intent.FLAG_ACTIVITY_NEW_TASK, which a start from outside an activity needs.
constexpr jint flag_activity_new_task = 0x10000000;

QJniObject intent_constant(const char* name) {
    return QJniObject::getStaticObjectField(intent_class, name, "Ljava/lang/String;");
}

// Intent.createChooser(new Intent(ACTION_SEND).setType("text/plain").putExtra(EXTRA_TEXT, text))
// started from the activity. It runs on the Android main thread, which owns the activity.
void open_share_sheet(const QString& text) {
    const QJniObject action = intent_constant("ACTION_SEND");
    QJniObject intent(intent_class, "(Ljava/lang/String;)V", action.object<jstring>());
    intent.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                            QJniObject::fromString(QStringLiteral("text/plain")).object<jstring>());
    intent.callObjectMethod("putExtra",
                            "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                            intent_constant("EXTRA_TEXT").object<jstring>(),
                            QJniObject::fromString(text).object<jstring>());
    const QJniObject chooser = QJniObject::callStaticObjectMethod(
        intent_class, "createChooser",
        "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
        intent.object(), QJniObject::fromString(QStringLiteral("Tickets")).object<jstring>());
    if (!QNativeInterface::QAndroidApplication::isActivityContext()) {
        chooser.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", flag_activity_new_task);
    }
    android_activity().callMethod<void>("startActivity", "(Landroid/content/Intent;)V",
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
