/*
 * Turns scene JSON into colours, animation curves and wired event calls, on top of a shared reader
 * for short lists of numbers. Each reader reports malformed data through Fail, and the lines after
 * a check assume good data, so Fail must not return. Colours and curves are built in locals and
 * assigned last, so rejected data leaves the field as it was. Wired calls are filled in place,
 * with their targets looked up later through Defer.
 */
#include "platform/engine/FieldCodec.h"

#include <cstdlib>

namespace engine {
namespace detail {

// Writes only as many floats as the list holds, so a caller with optional numbers must fill `out`
// with defaults first. With count 4 and required 3, a list of 3 leaves out[3] alone and a list of
// 5 is refused.
void ReadFloats(const nlohmann::json& json, float* out, int count, int required,
                LoadContext& context) {
    if (!json.is_array() || static_cast<int>(json.size()) < required ||
        static_cast<int>(json.size()) > count) {
        context.Fail("expected a list of " + std::to_string(required) +
                     (required == count ? "" : " or " + std::to_string(count)) + " numbers");
    }
    for (int i = 0; i < static_cast<int>(json.size()); ++i) {
        if (!json[i].is_number()) {
            context.Fail("expected numbers only");
        }
        out[i] = json[i].get<float>();
    }
}

}  // namespace detail

namespace {

// Returns 0 to 15, or -1 for any other character; the colour reader tests for that before it
// combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

void FieldCodec<Color>::Read(Color& value, const nlohmann::json& json, LoadContext& context) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // Both sizes leave an even number of digits after the '#', so text[i + 1] below stays
        // inside the string.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            context.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        float channels[4] = {0, 0, 0, 1};
        for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
            int high = HexDigit(text[i]);
            int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) {
                context.Fail("expected hexadecimal digits in a colour");
            }
            // "#FF8000" gives 255, 128 and 0, so about 1, 0.5 and 0; there is no fourth pair and
            // alpha keeps its default of 1.
            channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        value = Color{channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    float channels[4] = {0, 0, 0, 1};
    detail::ReadFloats(json, channels, 4, 3, context);
    value = Color{channels[0], channels[1], channels[2], channels[3]};
}

void FieldCodec<AnimationCurve>::Read(AnimationCurve& value, const nlohmann::json& json,
                                      LoadContext& context) {
    if (!json.is_array()) {
        context.Fail("expected a list of keys [time, value, inTangent, outTangent]");
    }
    std::vector<Keyframe> keys;
    for (const auto& key : json) {
        float numbers[4] = {0, 0, 0, 0};
        // Tested before ReadFloats, whose range of 2 to 4 would let a key of three numbers
        // through. A key of two keeps both tangents at 0.
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            context.Fail("each key is [time, value] or [time, value, inTangent, outTangent]");
        }
        detail::ReadFloats(key, numbers, 4, 2, context);
        keys.push_back(Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    value = AnimationCurve(std::move(keys));
}

void FieldCodec<PersistentEvent>::Read(PersistentEvent& value, const nlohmann::json& json,
                                       LoadContext& context) {
    if (!json.is_array()) {
        context.Fail("expected a list of wired calls");
    }
    value.calls.clear();
    // All calls exist before the first is filled: the deferred lambdas hold references to them,
    // which would dangle if the list grew later.
    value.calls.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& call = json[i];
        if (!call.is_object() || !call.contains("target") || !call["target"].is_string() ||
            !call.contains("component") || !call["component"].is_string() ||
            !call.contains("method") || !call["method"].is_string()) {
            context.Fail("a wired call needs \"target\", \"component\" and \"method\" strings");
        }
        PersistentCall& out = value.calls[i];
        out.component = call["component"].get<std::string>();
        out.method = call["method"].get<std::string>();
        const ComponentInfo* info = context.registry().Find(out.component);
        if (info == nullptr) {
            context.Fail("wired call to unknown component type '" + out.component + "'");
        }
        if (info->FindMethod(out.method) == nullptr) {
            context.Fail("'" + out.method + "' is not a registered method of " + out.component);
        }
        if (auto argument = call.find("argument"); argument != call.end()) {
            // Whole numbers are tested before numbers in general because is_number() accepts both:
            // 3 is stored as an int, 3.0 as a float.
            if (argument->is_boolean()) {
                out.argument = argument->get<bool>();
            } else if (argument->is_number_integer()) {
                out.argument = argument->get<int>();
            } else if (argument->is_number()) {
                out.argument = argument->get<float>();
            } else if (argument->is_string()) {
                out.argument = argument->get<std::string>();
            } else {
                context.Fail("a wired call's argument is a number, bool or string");
            }
        }
        // The lambda owns its copy of the path but only refers to `out` and `context`, so both
        // must stay in place until the deferred work has run.
        context.Defer([&out, &context, path = call["target"].get<std::string>()] {
            out.target = context.ResolvePath(path);
        });
    }
}

}  // namespace engine
