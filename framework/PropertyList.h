#pragma once

// Layout property lists: the binary form in which every window and control
// carries its initial properties. A list is a run of entries "Name Value",
// the name in ASCII, one blank, then the value in the width of the property's
// type on the class of the object it is applied to; no header, no separator.
//
// Program code keeps its lists as readable rows of PropertyEntry and turns
// them into bytes with encodePropertyList; SetProperties reads them back.

#include "PropertyValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Object;

// An enumeration held in an Integer (8 bytes).
struct Enum
{
    std::int64_t value;
};

// A one-byte enumeration.
struct ByteEnum
{
    std::uint8_t value;
};

// One row of a list; the type follows from the C++ type of the value.
struct PropertyEntry
{
    PropertyEntry(std::string n, int v)
        : name(std::move(n)), type(PropertyType::Integer), value(std::int64_t{v})
    {
    }
    PropertyEntry(std::string n, long v)
        : name(std::move(n)), type(PropertyType::Integer), value(std::int64_t{v})
    {
    }
    PropertyEntry(std::string n, long long v)
        : name(std::move(n)), type(PropertyType::Integer), value(std::int64_t{v})
    {
    }
    PropertyEntry(std::string n, Enum v)
        : name(std::move(n)), type(PropertyType::Enumeration), value(v.value)
    {
    }
    PropertyEntry(std::string n, ByteEnum v)
        : name(std::move(n)), type(PropertyType::ByteEnumeration), value(std::int64_t{v.value})
    {
    }
    PropertyEntry(std::string n, bool v) : name(std::move(n)), type(PropertyType::Boolean), value(v)
    {
    }
    PropertyEntry(std::string n, float v) : name(std::move(n)), type(PropertyType::Single), value(v)
    {
    }
    PropertyEntry(std::string n, double v)
        : name(std::move(n)), type(PropertyType::Double), value(v)
    {
    }
    PropertyEntry(std::string n, Color v) : name(std::move(n)), type(PropertyType::Color), value(v)
    {
    }
    PropertyEntry(std::string n, const char *v)
        : name(std::move(n)), type(PropertyType::String), value(std::string(v))
    {
    }
    PropertyEntry(std::string n, std::string v)
        : name(std::move(n)), type(PropertyType::String), value(std::move(v))
    {
    }

    std::string name;
    PropertyType type;
    PropertyValue value;
};

using PropertyRows = std::vector<PropertyEntry>;

// The exact bytes of a list holding these entries, in this order.
std::string encodePropertyList(const PropertyRows &entries);

// Applies a list to a window, a control or a timer, entry by entry in stored
// order. "InitialParent" places a control inside the named control of its
// window. A malformed list raises PropertyListException naming the entry and
// its byte offset; the entries before it stay applied.
void SetProperties(Object &target, std::string_view list);

} // namespace fw
