#pragma once

// PropertyTable: what a class accepts from a layout property list. Each entry
// names a property (matched without regard to letter case), its stored type,
// and how to assign it; an entry without an assignment keeps the value as a
// stored value of the object, handed over unchanged.

#include "PropertyValue.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Object;

struct PropertySpec
{
    using Assign = std::function<void(Object &, const PropertyValue &)>;

    std::string name;
    PropertyType type;
    Assign assign; // empty: keep as a stored value
};

class PropertyTable
{
  public:
    PropertyTable(std::initializer_list<PropertySpec> specs);
    // A derived class's table: the base's properties plus its own.
    PropertyTable(const PropertyTable &base, std::initializer_list<PropertySpec> specs);

    const PropertySpec *find(std::string_view name) const;

  private:
    std::vector<PropertySpec> m_specs;
};

// Builds an entry that assigns through a setter of class C, converting the
// stored value to the setter's argument type.
template <class C, class Arg>
PropertySpec property(std::string name, PropertyType type, void (C::*setter)(Arg))
{
    return {std::move(name), type, [setter](Object &object, const PropertyValue &value) {
                using V = std::remove_cvref_t<Arg>;
                auto &target = static_cast<C &>(object);
                if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, float> ||
                              std::is_same_v<V, double> || std::is_same_v<V, Color> ||
                              std::is_same_v<V, std::string>)
                    (target.*setter)(std::get<V>(value));
                else
                    (target.*setter)(static_cast<V>(std::get<std::int64_t>(value)));
            }};
}

// An entry whose value the layer only keeps.
inline PropertySpec stored(std::string name, PropertyType type)
{
    return {std::move(name), type, {}};
}

} // namespace fw
