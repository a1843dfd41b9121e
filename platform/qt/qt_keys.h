// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <set>

#include "platform/keys.h"
#include "platform/qt/qt_run.h"

namespace wheelwright::qtquick {

// Key-down for the whole window, before any item sees it. A key whose default a handler
// prevents is taken on its press and on its release: on Android an untaken release of Back
// closes the activity. Escape stands for Back on a desktop keyboard, which has none.
class qt_keys final : public QObject, public key_input {
  public:
    qt_keys(QObject& window, const qt_run& run);

    void add_key_down_handler(handler_id id, handler_list<key_event>::handler handler, holding how,
                              std::shared_ptr<const void> owner) override;

    static key key_for(int qt_key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const qt_run& run_;
    handler_list<key_event> handlers_;
    std::set<int> taken_;  // keys whose press was taken, until their release
};

}  // namespace wheelwright::qtquick
