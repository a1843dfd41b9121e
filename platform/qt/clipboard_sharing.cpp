// SPDX-License-Identifier: MIT
// Built for the desktop, where the player pastes the tickets wherever they keep them.
#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/text_sharing_factory.h"

namespace wheelwright::qtquick {

namespace {

class clipboard_sharing final : public text_sharing {
  public:
    share_outcome share(std::string_view text) override {
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return share_outcome::copied_to_clipboard;
    }
};

}  // namespace

std::unique_ptr<text_sharing> make_text_sharing() {
    return std::make_unique<clipboard_sharing>();
}

}  // namespace wheelwright::qtquick
