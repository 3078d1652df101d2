#include "PropertyTable.h"

#include "detail/IgnoringCase.h"

#include <algorithm>
#include <cctype>

namespace fw {

using detail::sameIgnoringCase;

const char *propertyTypeName(PropertyType type)
{
    switch (type) {
    case PropertyType::Integer:
        return "Integer";
    case PropertyType::Enumeration:
        return "Enumeration";
    case PropertyType::ByteEnumeration:
        return "one-byte Enumeration";
    case PropertyType::Boolean:
        return "Boolean";
    case PropertyType::Single:
        return "Single";
    case PropertyType::Double:
        return "Double";
    case PropertyType::Color:
        return "Color";
    case PropertyType::String:
        return "String";
    }
    return "?";
}

PropertyTable::PropertyTable(std::initializer_list<PropertySpec> specs) : m_specs(specs) {}

PropertyTable::PropertyTable(const PropertyTable &base, std::initializer_list<PropertySpec> specs)
    : m_specs(base.m_specs)
{
    // A derived class's entry replaces the base's entry of the same name.
    for (const auto &spec : specs) {
        auto same = std::find_if(m_specs.begin(), m_specs.end(), [&](const PropertySpec &known) {
            return sameIgnoringCase(known.name, spec.name);
        });
        if (same != m_specs.end())
            *same = spec;
        else
            m_specs.push_back(spec);
    }
}

const PropertySpec *PropertyTable::find(std::string_view name) const
{
    auto found = std::find_if(m_specs.begin(), m_specs.end(), [&](const PropertySpec &spec) {
        return sameIgnoringCase(spec.name, name);
    });
    return found == m_specs.end() ? nullptr : &*found;
}

} // namespace fw
