#pragma once

#include "Color.h"

#include <cstdint>
#include <string>
#include <variant>

namespace fw {

// The stored types of a layout property list and the width each takes.
enum class PropertyType
{
    Integer,         // 8 bytes, signed little-endian
    Enumeration,     // 8 bytes, the member's number
    ByteEnumeration, // 1 byte, unsigned
    Boolean,         // 1 byte, 0 or 1
    Single,          // 4 bytes, IEEE 754 little-endian
    Double,          // 8 bytes, IEEE 754 little-endian
    Color,           // 4 bytes
    String           // 4-byte little-endian count, then UTF-8 bytes
};

// Integer and both enumerations travel as std::int64_t.
using PropertyValue = std::variant<std::int64_t, bool, float, double, Color, std::string>;

const char *propertyTypeName(PropertyType type);

} // namespace fw
