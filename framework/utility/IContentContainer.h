#pragma once

#include <type_traits>

namespace framework {

// Something generic code can put a value of type T into and read one back from (a label takes
// strings, integers and floats). A class that holds several kinds implements one of these per
// kind; the tag argument tells the getters apart, and callers leave it out.
template <class T>
class IContentContainer {
public:
    virtual ~IContentContainer() = default;
    virtual T GetContent(std::type_identity<T> = {}) const = 0;
    virtual void SetContent(T value) = 0;
};

}  // namespace framework
