#include "Object.h"

#include "PropertyTable.h"

namespace fw {

Object::~Object() = default;

const PropertyTable &Object::properties() const
{
    static const PropertyTable none{};
    return none;
}

std::optional<PropertyValue> Object::storedValue(const std::string &name) const
{
    auto found = m_stored.find(name);
    if (found == m_stored.end())
        return std::nullopt;
    return found->second;
}

void Object::storeValue(const std::string &name, PropertyValue value)
{
    m_stored[name] = std::move(value);
}

} // namespace fw
