/*
 * Plain data types that between them cover the kinds of field the JSON code handles: numbers of
 * several widths, text, an enum, containers, a nested struct and polymorphic pointers. They know
 * nothing about JSON themselves; EnsureRegistered attaches names and field lists to them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework::testing_types {

struct Point {
    int x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

class IShape {
public:
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};

class Square : public IShape {
public:
    // The default shows up in expected texts as "side":1.
    double side = 1;
    int Sides() const override { return 4; }
};

class Triangle : public IShape {
public:
    std::vector<double> edges;
    int Sides() const override { return 3; }
};

// Registered, but without fields: not serialisable.
class Hexagon : public IShape {
public:
    int Sides() const override { return 6; }
};

// The negative value on a signed 8-bit base checks that the sign survives conversion.
enum class Colour : std::int8_t { Red = 1, Green = 2, Blue = -3 };

// The initial values matter: a field whose JSON value does not fit keeps them.
struct Record {
    bool flag = false;
    std::int8_t small = 0;
    std::int64_t big = 0;
    std::uint64_t unsignedBig = 0;
    float single = 0;
    double real = 0;
    std::string text;
    Colour colour = Colour::Red;
    std::vector<int> list;
    std::map<std::string, int> dictionary;
    std::map<int, std::string> numbered;
    Point point;
    std::shared_ptr<IShape> shape;
    std::vector<std::shared_ptr<IShape>> shapes;
    // Holds JSON text, not an ordinary string, and is embedded in the output unquoted.
    std::string raw;
    int renamed = 0;
    std::int64_t quoted = 0;
};

// Registers the framework's types and these in the program's registry, once per process.
void EnsureRegistered();

}  // namespace framework::testing_types
