/*
 * Forwards a component's transform and tag queries to its game object; gameObject_ starts null and
 * is dereferenced unchecked, so attach the component first.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace engine {

Component::Component() : Object("") {}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

}  // namespace engine
