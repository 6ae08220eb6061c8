/*
 * Places a drawn segment and converts it to and from text. SetPos and SetRot write the rectangle
 * and mirror the result into the current fields, which GetStringValue reads, so a change made to
 * the rectangle directly would not be saved. SetStringValue takes the reverse path and hands the
 * parsed numbers to SetPos.
 */
#include "gameplay/drawing/LinePart.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// The shortest text that reads back to the same float, so a restored drawing is the saved one.
void Append(std::string& text, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

// The whole field must be a number: an empty field, or one with a tail such as "12a", fails.
bool Parse(std::string_view field, float& value) {
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    return result.ec == std::errc() && result.ptr == field.data() + field.size();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // With no separator left, end is npos and substr cuts the oversized count to the rest of
        // the text.
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

}  // namespace

void LinePart::Awake() {
    Init();
}

// The width read here is the one SetPos keeps; only the height follows the segment's length.
void LinePart::Init() {
    currentSize = rectTrans().sizeDelta();
    transform().SetLocalScale({1, 1, 1});
}

ui::RectTransform& LinePart::rectTrans() const {
    return *ui::RectTransform::Of(gameObject());
}

void LinePart::SetPos(engine::Vector2 pos2D, float height, const engine::Quaternion& rot) {
    ui::RectTransform& rect = rectTrans();
    currentSize.y = height;
    rect.SetSizeDelta({currentSize.x, height});
    currentPos = pos2D;
    rect.SetAnchoredPosition(pos2D);
    SetRot(rot);
    // A child keeps its offset from the parent's pivot when the parent is resized, so the end
    // marker is carried to the new far end here.
    if (endPos) {
        // A height of 40 puts the marker at y 40 with a pivot y of 0, and at y 20 with a pivot y
        // of 0.5.
        endPos->SetLocalPosition({0, height * (1 - rect.pivot().y), 0});
    }
}

void LinePart::SetRot(const engine::Quaternion& rot) {
    transform().SetLocalRotation(rot);
    currentRot = transform().localEulerAngles().z;
}

engine::Vector3 LinePart::GetEndPos() const {
    if (!endPos) {
        return {};
    }
    const engine::Vector2 anchored = endPos->anchoredPosition();
    return {anchored.x, anchored.y, 0};
}

// Without a marker the segment's own position stands in for its end.
engine::Vector3 LinePart::GetEndWorldPos() const {
    return endPos ? endPos->transform().position() : transform().position();
}

std::string LinePart::GetStringValue() const {
    std::string text;
    Append(text, currentPos.x);
    text += ';';
    Append(text, currentPos.y);
    text += ';';
    Append(text, currentSize.y);
    text += ';';
    Append(text, currentRot);
    return text;
}

void LinePart::SetStringValue(const std::string& value) {
    gameObject().SetActive(true);
    Init();
    const std::vector<std::string_view> fields = Split(value, ';');
    float numbers[4];
    bool valid = fields.size() >= 4;
    // Parsing stops at the first bad field, and numbers is read only once all four are filled.
    // Fields after the fourth are ignored.
    for (int i = 0; valid && i < 4; ++i) {
        valid = Parse(fields[i], numbers[i]);
    }
    if (!valid) {
        gameObject().SetActive(false);
        return;
    }
    SetPos({numbers[0], numbers[1]}, numbers[2], engine::Quaternion::Euler(0, 0, numbers[3]));
    gameObject().SetActive(true);
}

}  // namespace game
