/*
 * Numbers objects from 1 with an atomic counter and clears the shared life token on destruction,
 * which empties handles.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      life_(std::make_shared<detail::Life>()) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
