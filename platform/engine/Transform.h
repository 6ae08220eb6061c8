#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TransformListener.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent. Every game object has
// exactly one, created with it. World values are computed from the parent chain when asked.
class Transform final : public Component {
public:
    Transform() = default;

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        Changed();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation.normalized();
        Changed();
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) {
        localRotation_ = Quaternion::Euler(euler);
        Changed();
    }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale, exact only without skew (as with any rotated non-uniform parent).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    // Turns the object so that its forward axis points along `direction`.
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;  // rotation only
    Vector3 TransformVector(const Vector3& vector) const;        // rotation and scale
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);

    // Hierarchy (the children are owned by the game objects; see GameObject).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const;
    Transform* GetChild(int index) const;
    // A "/"-separated path of child names below this transform, inactive children included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Listeners of this transform hear of its changes and of its ancestors' (see
    // TransformListener). A transform nobody listens to, with no listener below it, pays one
    // test per change.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);
    // Tells this transform's listeners and those below it that it changed (its object's layer
    // or its place in the hierarchy; the setters call it themselves).
    void Changed() {
        if (heard_) {
            NotifyListeners();
        }
    }

private:
    friend class GameObject;
    void NotifyListeners();
    // Marks this transform and its ancestors as having a listener at or below them.
    void MarkHeard();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::vector<TransformListener*> listeners_;
    // A listener is at or below this transform (it may be stale the other way: a transform is
    // cleared when a notification finds nothing below it).
    bool heard_ = false;
};

}  // namespace engine
