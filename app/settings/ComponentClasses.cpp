/*
 * Maps class names to creators; registering a name again replaces its creator.
 */
#include "app/settings/ComponentClasses.h"

#include <utility>

void TComponentClasses::Add(const QByteArray &className, Creator create) {
    creators_.insert_or_assign(className, std::move(create));
}

const TComponentClasses::Creator *TComponentClasses::Find(QByteArrayView className) const {
    auto found = creators_.find(className.toByteArray());
    // Adding other classes leaves this pointer valid: map nodes do not move.
    return found == creators_.end() ? nullptr : &found->second;
}
