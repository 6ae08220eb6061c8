#pragma once

#include <string>

namespace render {

// An image a material or camera can use. The null renderer keeps only its description.
class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    virtual ~Texture() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;

protected:
    int width_;
    int height_;
};

}  // namespace render
