/*
 * Hides the waiting popups by scaling them to zero in each late update, which leaves them active
 * and so still queued.
 */
#include "game/shell/widgets/popup_queue.h"

namespace varlo::shell {

void PopupQueue::lateUpdate() {
    const GameObject* front = nullptr;
    for (const GameObject* popup : object().children())
        if (popup->activeSelf()) front = popup;
    for (GameObject* popup : object().children()) popup->setLocalScale(popup == front || !popup->activeSelf() ? 1 : 0);
}

}  // namespace varlo::shell
