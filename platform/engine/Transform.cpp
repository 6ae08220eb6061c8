/*
 * Computes world poses from local values by recursing up the parent chain, and turns world values
 * back into local ones by undoing the same steps in reverse. No world value is cached, so a write
 * touches one transform's local fields and then calls Changed() so that listeners at or below it
 * hear of it. The hierarchy belongs to the game objects: reparenting and reordering detach the
 * object's owning pointer and hand it to a new place, and SetParent also keeps the world pose and
 * reports changes of active state.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(localPosition_) : localPosition_;
}

// The parent's inverse maps the world point into the space localPosition_ is stored in; a root
// stores it unchanged.
void Transform::SetPosition(const Vector3& position) {
    const Transform* up = parent();
    localPosition_ = up != nullptr ? up->InverseTransformPoint(position) : position;
    Changed();
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up != nullptr ? up->rotation() * localRotation_ : localRotation_;
}

// World rotation is parent * local, so the local part is inverse(parent) * world. Normalizing
// keeps rounding errors from building up over repeated sets.
void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* up = parent();
    localRotation_ =
        (up != nullptr ? Quaternion::Inverse(up->rotation()) * rotation : rotation).normalized();
    Changed();
}

// Has the effect of SetPosition followed by SetRotation, but writes both fields before the single
// Changed(), so listeners are called once and never see the new position with the old rotation.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    const Transform* up = parent();
    if (up == nullptr) {
        localPosition_ = position;
        localRotation_ = rotation.normalized();
    } else {
        localPosition_ = up->InverseTransformPoint(position);
        localRotation_ = (Quaternion::Inverse(up->rotation()) * rotation).normalized();
    }
    Changed();
}

// Multiplies scales axis by axis up the chain and ignores the rotations between them: a local 2
// under a parent of 3 gives 6.
Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up != nullptr ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::AddListener(TransformListener& listener) {
    listeners_.push_back(&listener);
    MarkHeard();
}

// Leaves heard_ set here and on the ancestors; the next notification that finds no listeners
// clears it.
void Transform::RemoveListener(TransformListener& listener) {
    std::erase(listeners_, &listener);
}

// Stops at the first transform already marked, relying on the rule that a marked transform has
// marked ancestors. Changed() tests this flag, and the walk down skips unmarked children, so a gap
// in the chain would cut off the listeners below it.
void Transform::MarkHeard() {
    for (Transform* walk = this; walk != nullptr && !walk->heard_; walk = walk->parent()) {
        walk->heard_ = true;
    }
}

// Calls this transform's own listeners first, then descends into marked children. Each level
// recomputes its flag from what it found, so a branch whose listeners have all gone costs one full
// walk and is skipped afterwards.
void Transform::NotifyListeners() {
    bool heard = !listeners_.empty();
    for (TransformListener* listener : listeners_) {
        listener->TransformChanged();
    }
    for (const auto& child : gameObject().children()) {
        Transform& below = child->transform();
        if (below.heard_) {
            below.NotifyListeners();
            heard = heard || below.heard_;
        }
    }
    heard_ = heard;
}

void Transform::SetForward(const Vector3& direction) {
    SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

// The parent's matrix stands on the left, so a point goes through the local matrix first and then
// outwards to the world.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* up = parent();
    return up != nullptr ? up->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

// Scales, rotates, then offsets at each level before passing the result up. With no rotation,
// local scale 2 and position (1,0,0), the point (1,0,0) becomes (3,0,0) in the parent's space.
Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(local) : local;
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, vector);
    const Transform* up = parent();
    return up != nullptr ? up->TransformVector(local) : local;
}

namespace {
// A zero scale flattens its axis and cannot be undone, so that axis comes back as 0 rather than as
// infinity or NaN.
Vector3 DivideSafely(const Vector3& value, const Vector3& scale) {
    auto divide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return Vector3(divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z));
}
}  // namespace

// Undoes TransformPoint from the outermost parent inwards: subtract the position, unrotate, then
// divide by scale. In the example there, (3,0,0) gives (3 - 1) / 2 = 1 on x.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Transform* up = parent();
    Vector3 inParent = up != nullptr ? up->InverseTransformPoint(point) : point;
    return DivideSafely(Quaternion::Inverse(localRotation_) * (inParent - localPosition_),
                        localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Transform* up = parent();
    Vector3 inParent = up != nullptr ? up->InverseTransformVector(vector) : vector;
    return DivideSafely(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // A target at this very position gives no direction to face, so the rotation stays as it is.
    if (direction.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

// Multiplying on the right turns about the object's own axes; multiplying the world rotation on
// the left turns about the world's.
void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

// Swings the offset from the pivot, then turns the object by the same amount so it keeps its
// facing relative to the pivot. Half a turn about the y axis through the origin takes (1,0,0) to
// (-1,0,0). Listeners are called for each of the two sets.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

// In Self space the offset is rotated but not scaled, so (1,0,0) moves one world unit even on an
// object scaled by 2.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

// Does nothing when the parent is unchanged or when the new parent is this object or lies below
// it, which would make a cycle.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* newParentObject = newParent != nullptr ? &newParent->gameObject() : nullptr;
    if (newParentObject == self.parent()) {
        return;
    }
    for (GameObject* walk = newParentObject; walk != nullptr; walk = walk->parent()) {
        if (walk == &self) {
            return;  // a parent cannot move below its own child
        }
    }
    // The world pose and active state must be read before detaching, since they come from the old
    // parent chain.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = self.activeInHierarchy();

    Scene* scene = newParentObject != nullptr ? newParentObject->scene() : self.scene();
    std::unique_ptr<GameObject> owned = self.Detach();
    // Counted after Detach, so the object itself is not included and it lands after the existing
    // siblings.
    int index = newParentObject != nullptr ? static_cast<int>(newParentObject->children().size())
                                           : scene->rootCount();
    self.AdoptInto(std::move(owned), newParentObject, scene, index);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::one();
        // Unlike DivideSafely, a zero parent scale keeps the world value as the local scale, so
        // the object's own scale isn't lost. World scale 6 under a parent of 3 becomes 2.
        auto divide = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale_ =
            Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                    divide(worldScale.z, parentScale.z));
    }
    // Covers the scale written directly above, and the case where local values were kept and no
    // setter ran.
    Changed();

    // The new state is worked out from the object's own flag and the new parent, because
    // deactivation is reported before RefreshActiveInHierarchy and activation after it.
    if (wasActive && !(self.activeSelf() &&
                       (newParentObject == nullptr || newParentObject->activeInHierarchy()))) {
        Engine::Current().HierarchyDeactivated(self);
    }
    self.RefreshActiveInHierarchy();
    if (!wasActive && self.activeInHierarchy()) {
        Engine::Current().HierarchyActivated(self);
    }
}

Transform& Transform::root() {
    Transform* walk = this;
    while (Transform* up = walk->parent()) {
        walk = up;
    }
    return *walk;
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

// An index out of range gives null.
Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return &children[index]->transform();
}

// Takes one name per pass and descends into the first child that matches, without trying later
// siblings of the same name if the rest of the path fails. For "A/B" it finds A, then B below A.
// An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* walk = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : walk->gameObject().children()) {
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        walk = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(walk);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* walk = this; walk != nullptr; walk = walk->parent()) {
        if (walk == &ancestor) {
            return true;
        }
    }
    return false;
}

// A linear search through the parent's children, or the scene's roots for an object without a
// parent; -1 if it is in neither.
int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    const auto& siblings =
        self.parent() != nullptr ? self.parent()->children() : self.scene()->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    GameObject* parentObject = self.parent();
    // Parent and scene are read before Detach so the object can go back to the same place in the
    // hierarchy at its new index.
    Scene* scene = self.scene();
    std::unique_ptr<GameObject> owned = self.Detach();
    self.AdoptInto(std::move(owned), parentObject, scene, index);
}

void Transform::SetAsLastSibling() {
    GameObject& self = gameObject();
    SetSiblingIndex(self.parent() != nullptr ? self.parent()->transform().childCount()
                                             : self.scene()->rootCount());
}

}  // namespace engine
