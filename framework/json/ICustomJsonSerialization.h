#pragma once

#include <string>

namespace framework {

// An object that writes its own JSON. The serializer hands it the output wherever the object
// appears (as the value itself, a field, an element or the object behind a pointer) in place of
// its fields and type tag; reading it back is up to whoever reads that JSON.
class ICustomJsonSerialization {
public:
    virtual ~ICustomJsonSerialization() = default;
    // Appends one complete JSON value.
    virtual void WriteJson(std::string& out) const = 0;
};

}  // namespace framework
